#!/usr/bin/env bash
# A trace that cannot be opened or written never stops, freezes or kills the program: it says so
# in one line on stderr and goes on without the trace.
#
# Cases: no-reader names a FIFO that nothing reads; reader-gone a pipe whose reader leaves after
# the first 200 bytes; stuck-reader a pipe whose reader never reads, so that it fills; missing-folder
# a path in a folder that does not exist; full-device /dev/full. In each the title must show, a
# storm of 3000 keys must be taken, the next space must still change the screen, and Alt+G X must
# end the program with status 0, with exactly one line on stderr, naming the trace. Exits 77 when
# a display tool is missing.
set -uo pipefail

program=${1:?usage: trace-faults.sh PROGRAM CASE}
case=${2:?usage: trace-faults.sh PROGRAM CASE}
source "$(dirname "$0")/../support/x-session.sh"

xs_start_display
case $case in
  no-reader)
    target=$xs_work/fifo
    mkfifo "$target"
    ;;
  reader-gone | stuck-reader)
    if [[ $case == reader-gone ]]; then
      exec {pipe}> >(head -c 200 >/dev/null)
    else
      exec {pipe}> >(exec sleep 600)
    fi
    xs_pids+=($!)
    target=/dev/fd/$pipe
    ;;
  missing-folder) target=$xs_work/missing/trace ;;
  full-device) target=/dev/full ;;
  *) echo "unknown case $case" >&2; exit 2 ;;
esac

xs_start_program env ZENKARO_TRACE="$target" "$program"
# The program holds its own end of the pipe now.
[[ -n ${pipe-} ]] && exec {pipe}>&-

xdotool key space
wait_for "the move-rules screen" 30 screen_is rules
# Each key makes two lines of trace: more than a pipe holds. Two keys by turns, or Qt would take
# them for one key held down, and its repeats for one character.
xdotool key --delay 0 --repeat 1500 q w
xdotool key space
wait_for "the choice screen after the storm" 60 screen_is choice

xdotool key alt+g
xdotool key x
xs_wait_exit "Alt+G X to end the program" 30
((xs_status == 0)) || fail "the program ended with status $xs_status"
lines=$(wc -l <"$xs_work/stderr")
((lines == 1)) || fail "$lines lines on stderr, not one"
grep -q '^zenkaro: .*trace' "$xs_work/stderr" || fail "the line on stderr does not speak of the trace"
echo "$case: went on without the trace; stderr: $(cat "$xs_work/stderr")"
