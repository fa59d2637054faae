"""What each screen of a performance says, for the accessibility tests.

Every screen is a list of lines: the texts its painter draws, in the order it draws them, and on
the title screen the words of the title picture, one line for each part of it. The screens whose
texts depend on the performance's draws are checked by shape: the step counts and the names of the
carriages taken off.
"""

import re

CAPTION = "Vandrel - Zenkaro"
VIEW = "车厢魔术"
CARRIAGES = {"车头", "硬座车A", "硬座车B", "餐车", "软座车A", "软座车B", "卧铺车A", "卧铺车B", "车尾"}
DINING_CAR = "餐车"

TITLE = [
    "Zenkaro",
    "这是一个用九节火车车厢表演的小魔术。屏幕上会出现九张车厢的卡片，请您在心里选定其中一节，"
    "把手指轻轻放在它的卡片上。然后请按照我的提示，沿上下或左右方向把手指移动相应的步数。"
    "每移动一次，我都能猜出您的手指不在哪节车厢上，并把它移走。车厢越来越少，最后剩下的一节，"
    "就是您手指下的餐车。",
    "请暂时把右手从鼠标上移开，用左手按空格键",
    "准备好了吗？现在就按空格键开始表演吧",
]
RULES = [
    "如图所示，如果您的手指指向1号位置",
    "当要求您移动一次手指时",
    "您可以移动到2号或3号位置",
    "但不能移向4号位置",
    "即手指只可水平或垂直运动，不能斜线移动",
]
CHOICE = [
    "下面我们开始游戏",
    "请从下面四个位置中选定一个位置",
    "并将您的手指放在上面",
    "每个位置表示一节车厢",
    "您的手指所在位置表示您所在的车厢",
]
REVEAL = ["为了增加难度", "我们把车厢增加到9节车厢", "请保持您的手指指向您先前所选的车厢"]
ARRIVAL = ["毫无疑问，您已经到达了餐车"]
GAME_OVER = ["游 戏 结 束"]


def first_step(lines):
    """None when the lines are those of the first step screen, else what is wrong."""
    if len(lines) != 2 or not re.fullmatch(r"请移动[1-9]步", lines[0]) \
            or lines[1] != "移动后保持您的手指位置不变":
        return f"not the first step screen: {lines!r}"
    return None


def removal(lines):
    """None when the lines are those of a removal screen, else what is wrong."""
    if len(lines) != 4 or lines[0] != "可知您当前不在下面车厢" or lines[2] != "我已经把它移走" \
            or not re.fullmatch(r"请再移动[1-9]步", lines[3]):
        return f"not a removal screen: {lines!r}"
    if lines[1] not in CARRIAGES or lines[1] == DINING_CAR:
        return f"the carriage taken off is named {lines[1]!r}"
    return None


# The screens after each of the thirteen presses of a performance.
PERFORMANCE = [RULES, CHOICE, REVEAL, first_step] + [removal] * 7 + [ARRIVAL, GAME_OVER]


def problem(lines, expected):
    """None when the lines are what the screen should say, else what is wrong."""
    if callable(expected):
        return expected(lines)
    return None if lines == expected else f"expected {expected!r}, got {lines!r}"


def removed_twice(screens):
    """None when no carriage is named on two removal screens, else the names."""
    names = [lines[1] for lines, expected in zip(screens, PERFORMANCE)
             if expected is removal and len(lines) == 4]
    return None if len(set(names)) == len(names) else f"a carriage was taken off twice: {names}"
