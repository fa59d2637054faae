#!/usr/bin/env bash
# When the X server goes away under the running program, it ends with status 1 and one line of its
# own on stderr that says the display connection was lost.
#
# Cases: idle stops the server while the program waits for input at the title; painting stops it
# while the reveal sleeps between its rows. Exits 77 when a display tool is missing.
set -uo pipefail

program=${1:?usage: display-lost.sh PROGRAM CASE}
case=${2:?usage: display-lost.sh PROGRAM CASE}
source "$(dirname "$0")/../support/x-session.sh"

xs_start_display
xs_start_program env ZENKARO_TRACE="$xs_trace" "$program"
case $case in
  idle) ;;
  painting)
    # A key the view ignores between the spaces, or Qt could take them for one key held down.
    xdotool key --delay 0 space q space q space
    poll "the reveal to pause" 30 xs_pausing 500
    ;;
  *) echo "unknown case $case" >&2; exit 2 ;;
esac

kill "$xs_xvfb"
xs_wait_exit "the program to end after the display went away" 60
((xs_status == 1)) || fail "the program ended with status $xs_status, not 1"
lines=$(wc -l <"$xs_work/stderr")
((lines == 1)) || fail "$lines lines on stderr, not one"
grep -q "^zenkaro: .*connection to the display .* lost" "$xs_work/stderr" ||
  fail "the line on stderr does not say that the display connection was lost"
echo "$case: status $xs_status, stderr: $(cat "$xs_work/stderr")"
