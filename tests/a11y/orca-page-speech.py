#!/usr/bin/python3
"""Reads what Orca said during a whole performance on the page in a browser, and checks it.

The run is the one that tests/web/orca-page.mjs makes: the start, three presses, the About box
opened by Alt+H and A and closed by Escape, ten more presses to the game-over screen, and Exit by
Alt+G and X. Each press must bring its screen's words once, in one utterance whose lines are the
screen's lines: the live region says them, and nothing else may say them again. The menus' items
must be spoken as the focus comes to them, the About box's caption with its three lines and its
button, the view with the screen it shows when it has the focus again, and after Exit, once, that
the performance has ended. At the start, Orca reads the page as it loads and then the title
screen's words. It prints every utterance, grouped by key, and one line for each fault, and exits
1 when there is any.

Usage: orca-page-speech.py ORCA_DEBUG_FILE KEYS_FILE, where each line of KEYS_FILE is the debug
file's line count when a key was typed.
"""

import sys

from orca_log import lines_of, read_run
from screen_texts import CAPTION, PERFORMANCE, REVEAL, TITLE, VIEW, problem, removed_twice

ABOUT_LINES = [CAPTION, "版权所有 (C) Vandrel", "保留所有权利"]
# What the page says once the program has ended.
ENDED = "表演已经结束。重新载入本页，就开始新的一场表演。"
KEYS = (["space"] * 3 + ["left alt", "h", "a", "escape"] + ["space"] * 10
        + ["left alt", "g", "x"])


def main():
    typed_at, echoes, said, rejected = read_run(sys.argv[1], sys.argv[2])

    faults = []
    if rejected:
        faults.append(f"log: Orca rejected {rejected} speeches as bad content")
    if not any(lines_of(text) == TITLE for text in said[0]):
        faults.append(f"start: expected the title screen's words, Orca said {said[0]!r}")
    # The keys Orca heard, less the letters Alt comes with: a key echoed before what it answers
    # was typed, or one that Orca kept for itself, shows here.
    if echoes != KEYS or len(typed_at) != len(KEYS) - 2:
        faults.append(f"keys: expected the keys {KEYS}, typed {len(typed_at)} keys, Orca echoed {echoes}")
        return report(faults)

    said = said[1:]
    menu, about, closed = said[3], said[4], said[5]
    exit_menu, ended = said[16], said[17]
    presses = said[:3] + said[6:16]
    screens = []
    for n, (speech, expected) in enumerate(zip(presses, PERFORMANCE), start=1):
        if len(speech) != 1:
            faults.append(f"press {n}: expected its screen once, Orca said {speech!r}")
            screens.append([])
            continue
        lines = lines_of(speech[0])
        wrong = problem(lines, expected)
        if wrong:
            faults.append(f"press {n}: {wrong}")
        screens.append(lines)
    twice = removed_twice(screens)
    if twice:
        faults.append(f"removals: {twice}")

    if not any(text.startswith("关于 Zenkaro(A)") for text in menu):
        faults.append(f"Alt+H: expected the About command's menu item, Orca said {menu!r}")
    dialog = next((text for text in about if text.startswith("关于 Zenkaro dialog")), "")
    for words in ABOUT_LINES:
        if words not in dialog:
            faults.append(f"About box: expected {words!r} when it opened, Orca said {about!r}")
    if not any(text.startswith("确定 push button") for text in about):
        faults.append(f"About box: expected its OK button, Orca said {about!r}")
    # The view's description, read as it takes the focus, joins its lines with spaces.
    if not any(text.startswith(VIEW) for text in closed) \
            or [text.rstrip(".").split() for text in closed if REVEAL[0] in text] != [REVEAL]:
        faults.append(f"Escape: expected the view and the screen it shows once, Orca said {closed!r}")
    if not any(text.startswith("退出(X)") for text in exit_menu):
        faults.append(f"Alt+G: expected the Exit command's menu item, Orca said {exit_menu!r}")
    if [text for text in ended if text.startswith(ENDED[:6])] != [ENDED]:
        faults.append(f"X: expected the page to say once that the performance has ended, Orca said {ended!r}")
    return report(faults)


def report(faults):
    for fault in faults:
        print("FAULT: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
