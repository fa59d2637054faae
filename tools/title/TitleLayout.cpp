// The title picture's wording: the program's name, an introduction to the trick and to what the
// viewer does in it, and two short lines that get the viewer's hands ready and invite a start.
#include "TitleLayout.h"

std::vector<TextBlock> titleBlocks() {
    // The name's letters are narrowed a little so that they stand apart across the width.
    const TextBlock name{{{"Zenkaro", 31, 279}}, 0, 47, 105, kYellowIndex, 0.75};

    // The introduction is set on a 16-row pitch; its first line is indented by two characters
    // and its last line is short, so those two lines have columns of their own.
    const TextBlock introduction{{
                                     {"这是一个用九节火车车厢表演的", 57, 294},
                                     {"小魔术。屏幕上会出现九张车厢的卡", 24, 294},
                                     {"片，请您在心里选定其中一节，把手", 24, 294},
                                     {"指轻轻放在它的卡片上。然后请按照", 24, 294},
                                     {"我的提示，沿上下或左右方向把手指", 24, 294},
                                     {"移动相应的步数。每移动一次，我都", 24, 294},
                                     {"能猜出您的手指不在哪节车厢上，并", 24, 294},
                                     {"把它移走。车厢越来越少，最后剩下", 24, 294},
                                     {"的一节，就是您手指下的餐车。", 24, 250},
                                 },
                                 16,
                                 138,
                                 280,
                                 kWhiteIndex};

    const TextBlock hands{
        {{"请暂时把右手从鼠标上移开，用左手按空格键", 34, 277}}, 0, 314, 324, kWhiteIndex};
    const TextBlock start{
        {{"准备好了吗？现在就按空格键开始表演吧", 46, 265}}, 0, 338, 348, kWhiteIndex};

    return {name, introduction, hands, start};
}
