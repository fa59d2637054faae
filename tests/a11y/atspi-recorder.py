#!/usr/bin/python3
"""Writes what assistive technology receives from one application, one event a line.

Listens on the accessibility bus as a screen reader does and, for every event whose application
has the given name, writes a line of JSON with the event's type, the source's role, name and
description as they read at that moment, whether the source has the keyboard focus, the same of
its parent, and the event's payload. The first line, {"ready": true}, says that the listeners are in place. Runs until
it is stopped.
"""

import json
import sys

import pyatspi

EVENTS = [
    "window:activate",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed",
    "object:announcement",
]


def describe(accessible):
    """The role, name, description and focus of an object, or None when it is gone.

    The library keeps what it read of an object before; the cache is dropped first so that every
    text is what the application says at this moment, as Orca reads it."""
    try:
        accessible.clear_cache()
        return {
            "role": accessible.getRoleName(),
            "name": accessible.name,
            "description": accessible.description,
            "focused": accessible.getState().contains(pyatspi.STATE_FOCUSED),
        }
    except Exception:  # an object that has gone away answers nothing
        return None


def payload(data):
    """The event's extra data as text; an object sent where text belongs shows as its role."""
    if isinstance(data, pyatspi.Accessible):
        return {"object": describe(data)}
    if isinstance(data, (str, int, float, bool)) or data is None:
        return data
    return repr(data)


def main():
    application = sys.argv[1]
    out = sys.stdout

    def record(event):
        try:
            host = event.host_application.name
        except Exception:
            host = None
        if host != application:
            return
        line = {"type": event.type, "source": describe(event.source),
                "parent": describe(event.source.parent) if event.source else None,
                "detail1": event.detail1, "data": payload(event.any_data)}
        out.write(json.dumps(line, ensure_ascii=False) + "\n")
        out.flush()

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(record, kind)
    out.write(json.dumps({"ready": True}) + "\n")
    out.flush()
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
