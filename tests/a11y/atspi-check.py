#!/usr/bin/python3
"""Checks the events that assistive technology received during a whole performance.

Reads the lines that atspi-recorder.py wrote while atspi-performance.sh ran the program: the
start, three presses, the About box opened and closed, and ten more presses. The menus and the
About box are left as Qt gives them and not checked here. Prints a summary of
each event and one line for each fault, and exits 1 when there is any.
"""

import json
import sys

from screen_texts import (CAPTION, PERFORMANCE, REVEAL, TITLE, VIEW, problem,
                          removed_twice)


def is_view(accessible):
    return bool(accessible) and accessible["role"] == "filler" and accessible["name"] == VIEW


def main():
    with open(sys.argv[1], encoding="utf-8") as recorded:
        events = [json.loads(line) for line in recorded if line.strip()]
    events = [e for e in events if "type" in e]
    faults = []
    for e in events:
        source = e["source"] or {}
        print(f'{e["type"]} ({e["detail1"]}) {source.get("role")} {source.get("name")!r}: '
              f'{source.get("description")!r}')

    activated = [e["source"] for e in events if e["type"] == "window:activate"]
    if not activated or activated[0] != {"role": "frame", "name": CAPTION, "description": "",
                                         "focused": False}:
        faults.append(f"the main window should become active as a frame named {CAPTION!r}: "
                      f"{activated[:1]}")

    shown = [e for e in events if e["type"] == "object:state-changed:showing" and e["detail1"] == 1
             and e["source"] and e["source"]["role"] == "notification"]
    # When the window manager gives the view the focus before the title screen is painted, the
    # title's words come as a notification too, before any press.
    if shown and shown[0]["source"]["description"].split("\n") == TITLE:
        shown = shown[1:]
    screens = []
    for n, e in enumerate(shown, start=1):
        source, parent = e["source"], e["parent"]
        lines = source["description"].split("\n")
        screens.append(lines)
        if n <= len(PERFORMANCE):
            wrong = problem(lines, PERFORMANCE[n - 1])
            if wrong:
                faults.append(f"press {n}: {wrong}")
        if source["name"]:
            faults.append(f"press {n}: the notification is named {source['name']!r}")
        if not is_view(parent) or not parent["focused"]:
            faults.append(f"press {n}: the notification should belong to the focused view: {parent}")
    if len(screens) != len(PERFORMANCE):
        faults.append(f"expected {len(PERFORMANCE)} notifications, one for each press: {len(screens)}")
    twice = removed_twice(screens)
    if twice:
        faults.append(twice)

    # Whenever the view takes the focus it describes the screen shown then, and goes on doing so
    # while it keeps the focus; before the title's paint it describes nothing.
    said = [[""], TITLE] + screens
    at = 0
    focused_on = []
    for e in events:
        if e["type"] != "object:state-changed:focused" or e["detail1"] != 1 \
                or not is_view(e["source"]):
            continue
        lines = e["source"]["description"].split("\n")
        later = [i for i in range(at, len(said)) if said[i] == lines]
        if not later:
            faults.append(f"the view took the focus describing {lines!r}, not the screen then shown")
            continue
        at = later[0]
        focused_on.append(lines)
    if not focused_on or focused_on[0] not in ([""], TITLE) or REVEAL not in focused_on:
        faults.append("the view should describe the title, or nothing yet, at the start and the "
                      "reveal after the About box when it takes the focus")

    # Qt sends an object where these events' text belongs, which screen readers reject.
    changes = [e for e in events if e["type"].startswith("object:property-change")
               and any(a and (is_view(a) or a["role"] in ("frame", "notification"))
                       for a in (e["source"], e["parent"]))]
    if changes:
        faults.append(f"names or descriptions changed by event: {changes[:3]}")

    for fault in faults:
        print("FAULT: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
