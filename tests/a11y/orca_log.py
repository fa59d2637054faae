"""Reads what Orca said from its debug file, for the checks of what Orca says.

Orca writes every utterance as a SPEECH OUTPUT entry; an utterance of several lines continues on
lines indented by 18 spaces. A test that types keys writes down how many lines the debug file had
when it typed each key: what Orca says from there on answers that key.
"""

import re

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - (SPEECH OUTPUT: |SPEECH: bad content)")
UTTERANCE = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - SPEECH OUTPUT: '(.*)'( voice=\w+)? ?\{.*\}$",
                       re.DOTALL)
KEY_ECHO = re.compile(r"^[a-z_ ]+ $")
# What Orca says of itself when it starts and stops.
ORCA_OWN = {"Screen reader on.", "Screen reader off."}

def read_entries(path):
    """Every SPEECH OUTPUT entry in order, as (the line it starts on, counted from 0, its text),
    and the number of rejected speeches."""
    entries, rejected, current = [], 0, None
    with open(path, encoding="utf-8", errors="replace") as log:
        for number, line in enumerate(log):
            line = line.rstrip("\n")
            if current is not None and line.startswith(" " * 18):
                current[1].append(line[18:])
                continue
            if current is not None:
                entries.append((current[0], "\n".join(current[1])))
                current = None
            found = ENTRY.match(line)
            if not found:
                continue
            if found.group(1).startswith("SPEECH: bad content"):
                rejected += 1
            else:
                current = (number, [line])
    if current is not None:
        entries.append((current[0], "\n".join(current[1])))
    texts = []
    for number, entry in entries:
        found = UTTERANCE.match(entry)
        texts.append((number, found.group(1) if found else entry))
    return texts, rejected


def split_by_key(texts, typed_at):
    """The keys Orca echoed, in order; and the utterances before the first key, then those that
    answer each key typed, by where in the debug file the key was typed."""
    echoes, parts = [], [[]] + [[] for _ in typed_at]
    for number, text in texts:
        if text in ORCA_OWN:
            continue
        if KEY_ECHO.match(text):
            echoes.append(text.strip())
        else:
            parts[sum(1 for line in typed_at if line <= number)].append(text)
    return echoes, parts


def lines_of(utterance):
    """The lines of an utterance without the full stop that Orca adds to its end."""
    if utterance.endswith(".") and not utterance.endswith(".."):
        utterance = utterance[:-1]
    return utterance.split("\n")


def read_run(log_path, keys_path):
    """A run's keys and speech: where in the debug file each key was typed, the keys Orca
    echoed, the utterances before the first key and those that answer each key, and the number
    of rejected speeches. Prints every utterance, grouped by key, and the echoes."""
    texts, rejected = read_entries(log_path)
    with open(keys_path, encoding="utf-8") as keys:
        typed_at = [int(line) for line in keys if line.strip()]
    echoes, said = split_by_key(texts, typed_at)
    for n, part in enumerate(said):
        print(f"[key {n}]" if n else "[start]")
        for text in part:
            print("    " + text.replace("\n", "\n    "))
    print(f"[echoes] {echoes}")
    return typed_at, echoes, said, rejected
