#!/usr/bin/env bash
# Starts the program with Qt's own options and no DISPLAY in its environment: -display must bring
# its window to the virtual display, -name must become the instance in its WM_CLASS, -style must
# be taken, and the program must then work and end as usual. Exits 77 when display tools are
# missing.
set -uo pipefail
program=${1:?usage: qt-options.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"
xs_start_display

xs_start_program env -u DISPLAY "$program" -display "$DISPLAY" -name zenkaro-probe -style Fusion
wm_class=$(xprop -id "$wid" WM_CLASS)
[[ $wm_class == 'WM_CLASS(STRING) = "zenkaro-probe", "io.github.vandrel.Zenkaro"' ]] ||
  fail "-name did not reach the window's class: $wm_class"
# Qt says so when it passes over a style it was given.
grep -qi 'style' "$xs_work/stderr" && fail "the style was not taken"

xdotool key space
wait_for "the move-rules screen" 10 screen_is rules
xdotool key alt+g
xdotool key x
xs_wait_exit "Alt+G X to end the program" 10
((xs_status == 0)) || fail "the program ended with status $xs_status"
echo "qt options: -display, -name and -style taken; window class ${wm_class#*= }"
