#!/usr/bin/python3
"""Reads what Orca said during a whole performance from its debug file, and checks it.

Orca writes every utterance as a SPEECH OUTPUT entry; an utterance of several lines continues on
lines indented by 18 spaces. orca-performance.sh writes down how many lines the debug file had
when it typed each key, after Orca had said all it says of the key before: what Orca says from
there on is its answer to that key. Orca's echo of the key (for example 'space ') does not mark
where the answer starts: the key reaches Orca through the accessibility registry, and when the
registry answers the program late, Qt delivers the key anyway and the program's answer can be
spoken before the echo. The echoes are checked on their own, in order. The check expects the run
that orca-performance.sh makes: the start, three presses, the About box opened and closed, and
ten more presses to the game-over screen. It prints every utterance, grouped by key, and one
line for each fault, and exits 1 when there is any.

Usage: orca-speech.py ORCA_DEBUG_FILE KEYS_FILE, where each line of KEYS_FILE is the debug file's
line count when a key was typed.
"""

import sys

from orca_log import lines_of, read_run
from screen_texts import (CAPTION, PERFORMANCE, REVEAL, TITLE, VIEW, problem,
                          removed_twice)


class Check:
    def __init__(self):
        self.faults = []

    def fault(self, where, what):
        self.faults.append(f"{where}: {what}")

    def announced(self, where, said, expected):
        """A press's speech: Orca's word for the notification, then the screen's lines once."""
        if len(said) != 2 or said[0] != "notification.":
            self.fault(where, f"expected the notification and one screen, Orca said {said!r}")
            return None
        lines = lines_of(said[1])
        wrong = problem(lines, expected)
        if wrong:
            self.fault(where, wrong)
        return lines


def main():
    typed_at, echoes, said, rejected = read_run(sys.argv[1], sys.argv[2])

    check = Check()
    if rejected:
        check.fault("log", f"Orca rejected {rejected} speeches as bad content")

    # The window's caption when it becomes active, the view's name and description when it
    # takes the focus: the description is the title picture's words. When the window manager
    # gives the view the focus before the title is painted, the words come as a notification.
    start = said[0]
    words = start[2:] if start[2:3] != ["notification."] else start[3:]
    if start[:2] != [f"{CAPTION} frame.", f"{VIEW}."] or len(words) != 1 \
            or lines_of(words[0]) != TITLE:
        check.fault("start", f"expected the caption, the view and the title's words, Orca said {start!r}")

    expected_keys = ["space"] * 3 + ["left alt", "a", "escape"] + ["space"] * 10
    if echoes != expected_keys or len(typed_at) != len(expected_keys):
        check.fault("keys", f"expected the keys {expected_keys}, typed {len(typed_at)} keys, "
                    f"Orca echoed {echoes}")
        return report(check)

    # The About box comes between the third press and the fourth.
    said = said[1:]
    menu, about, closed = said[3], said[4], said[5]
    presses = said[:3] + said[6:]
    screens = [check.announced(f"press {n}", speech, expected)
               for n, (speech, expected) in enumerate(zip(presses, PERFORMANCE), start=1)]
    twice = removed_twice([lines or [] for lines in screens])
    if twice:
        check.fault("removals", twice)

    if not any(text.startswith("关于 Zenkaro(A)") for text in menu):
        check.fault("Alt+H", f"expected the About command's menu item, Orca said {menu!r}")
    dialog = next((text for text in about if text.startswith("关于 Zenkaro dialog")), "")
    for words in [CAPTION, "版权所有 (C) Vandrel"]:
        if words not in dialog:
            check.fault("About box", f"expected {words!r} when it opened, Orca said {about!r}")
    # Orca 43 reads a dialog's labels only when they have three words or more, counted by the
    # spaces between them, so it leaves out "保留所有权利".
    if "确定 push button." not in about:
        check.fault("About box", f"expected its OK button, Orca said {about!r}")
    if closed[:2] != [f"{CAPTION} frame.", f"{VIEW}."] or len(closed) != 3 \
            or lines_of(closed[2]) != REVEAL:
        check.fault("Escape", f"expected the frame, the view and the screen again, Orca said {closed!r}")
    return report(check)


def report(check):
    for fault in check.faults:
        print("FAULT: " + fault, file=sys.stderr)
    return 1 if check.faults else 0


if __name__ == "__main__":
    sys.exit(main())
