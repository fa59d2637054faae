#!/usr/bin/env bash
# Starts the program with DISPLAY naming a display that does not answer: it must say so in one
# line on stderr and end with status 1.
set -uo pipefail
program=${1:?usage: dead-display.sh PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"

# A display number with no server socket behind it.
n=917
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" XDG_RUNTIME_DIR="$work/runtime" \
  timeout 20 "$program" >"$work/stdout" 2>"$work/stderr"
status=$?
lines=$(wc -l <"$work/stderr")
if ((status != 1 || lines != 1)); then
  echo "FAIL: status $status, $lines lines on stderr (want 1 and 1):" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "dead display: status 1, stderr: $(cat "$work/stderr")"
