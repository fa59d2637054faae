#!/usr/bin/python3
"""Reads what Orca said during a whole performance from its debug file, and checks it.

Orca writes every utterance as a SPEECH OUTPUT entry; an utterance of several lines continues on
lines indented by 18 spaces. The echo of a typed key (for example 'space ') starts a new part of
the run: what follows it is what Orca said in answer to that key. The check expects the run that
orca-performance.sh makes: the start, three presses, the About box opened and closed, and ten more
presses to the game-over screen. It prints every utterance, grouped by key, and one line for each
fault, and exits 1 when there is any.
"""

import re
import sys

from screen_texts import (CAPTION, PERFORMANCE, REVEAL, TITLE, VIEW, problem,
                          removed_twice)

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - (SPEECH OUTPUT: |SPEECH: bad content)")
UTTERANCE = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - SPEECH OUTPUT: '(.*)'( voice=\w+)? ?\{.*\}$",
                       re.DOTALL)
KEY_ECHO = re.compile(r"^[a-z_ ]+ $")
# What Orca says of itself when it starts and stops.
ORCA_OWN = {"Screen reader on.", "Screen reader off."}

def read_entries(path):
    """Every SPEECH OUTPUT entry's text in order, and the number of rejected speeches."""
    entries, rejected, current = [], 0, None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            if current is not None and line.startswith(" " * 18):
                current.append(line[18:])
                continue
            if current is not None:
                entries.append("\n".join(current))
                current = None
            found = ENTRY.match(line)
            if not found:
                continue
            if found.group(1).startswith("SPEECH: bad content"):
                rejected += 1
            else:
                current = [line]
    if current is not None:
        entries.append("\n".join(current))
    texts = []
    for entry in entries:
        found = UTTERANCE.match(entry)
        texts.append(found.group(1) if found else entry)
    return texts, rejected


def split_by_key(texts):
    """The utterances before the first key, then (key, utterances) for every key typed."""
    parts = [("start", [])]
    for text in texts:
        if text in ORCA_OWN:
            continue
        if KEY_ECHO.match(text):
            parts.append((text.strip(), []))
        else:
            parts[-1][1].append(text)
    return parts


def lines_of(utterance):
    """The lines of an utterance without the full stop that Orca adds to its end."""
    if utterance.endswith(".") and not utterance.endswith(".."):
        utterance = utterance[:-1]
    return utterance.split("\n")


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
    texts, rejected = read_entries(sys.argv[1])
    parts = split_by_key(texts)
    for key, said in parts:
        print(f"[{key}]")
        for text in said:
            print("    " + text.replace("\n", "\n    "))

    check = Check()
    if rejected:
        check.fault("log", f"Orca rejected {rejected} speeches as bad content")

    # The window's caption when it becomes active, the view's name and description when it
    # takes the focus: the description is the title picture's words. When the window manager
    # gives the view the focus before the title is painted, the words come as a notification.
    start = parts[0][1]
    words = start[2:] if start[2:3] != ["notification."] else start[3:]
    if start[:2] != [f"{CAPTION} frame.", f"{VIEW}."] or len(words) != 1 \
            or lines_of(words[0]) != TITLE:
        check.fault("start", f"expected the caption, the view and the title's words, Orca said {start!r}")

    keys = [key for key, _ in parts[1:]]
    expected_keys = ["space"] * 3 + ["left alt", "a", "escape"] + ["space"] * 10
    if keys != expected_keys:
        check.fault("keys", f"expected the keys {expected_keys}, Orca echoed {keys}")
        return report(check)

    # The About box comes between the third press and the fourth.
    said = [s for _, s in parts[1:]]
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
