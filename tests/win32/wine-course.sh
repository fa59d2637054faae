#!/usr/bin/env bash
# Plays a whole performance of the Windows build under Wine on a virtual display with a window
# manager, by the keyboard as a person would: every screen from the title picture to game over,
# each compared pixel for pixel with the desktop build's screen for the same start second, the
# About box opened by its menu keys and closed, and the Exit command, which must end the program
# with status 0. Exits 77 when the exe or a tool is missing.
set -uo pipefail

exe=${1:?usage: wine-course.sh ZENKARO_EXE DESKTOP_SCREENS [START_SECOND]}
desktop_screens=${2:?usage: wine-course.sh ZENKARO_EXE DESKTOP_SCREENS [START_SECOND]}
# A second of 2025, at which the wall clock stands still for the whole run (ws_start_exe_at).
second=${3:-1736899200}

[[ -f $exe ]] || { echo "skipped: $exe is not built (./windows --build builds it)"; exit 77; }
for tool in faketime compare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/wine-session.sh"

ws_start_with_screens "$desktop_screens" "$second"

# The view's client area of the last screenshot.
view_shot() { convert "$xs_work/shot.png" -crop "320x420+$ox+$oy" +repage "$xs_work/view.png"; }
# How many pixels of the view differ from the desktop build's screen.
differing_from() { compare -metric AE "$xs_work/view.png" "$xs_work/screen-$1.ppm" null: 2>&1; }
screen_matches() { view_shot && [[ $(differing_from "$1") == 0 ]]; }
# Waits for the screen to equal the desktop build's; a failure says how far it is from it.
wait_for_screen() {
  local index=$1 what=$2
  local deadline=$(($(now_ms) + 20000))
  while :; do
    xs_shot
    screen_matches "$index" && return 0
    if (($(now_ms) > deadline)); then
      cp "$xs_work/view.png" "${ZENKARO_TEST_KEEP:-$xs_work}/wine-screen-$index.png" 2>/dev/null
      fail "timed out waiting for $what (screen $index) to equal the desktop build's:" \
        "$(differing_from "$index") pixels differ"
    fi
    sleep 0.05
  done
}

started=$(now_ms)
ws_start_exe_at "$second" "$exe"
echo "time from start to the title on screen: $(($(now_ms) - started)) ms"
[[ $(xdotool getwindowname "$wid") == "Vandrel - Zenkaro" ]] ||
  fail "the caption is not 'Vandrel - Zenkaro'"
wait_for_screen 00 "the title picture"

xdotool key space
wait_for_screen 01 "the move-rules screen"

# The About box by its menu's keys, closed by Escape; the screen under it stays as it was.
xdotool key alt+h
xdotool key a
poll "the About box" 10 about_open
xs_about_close
wait_for_screen 01 "the move-rules screen after the About box"

for index in 02 03 04 05 06 07 08 09 10 11 12 13; do
  xdotool key space
  wait_for_screen "$index" "the screen after press $((10#$index))"
done
echo "every screen equals the desktop build's for second $second"

xdotool key alt+g
xdotool key x
xs_wait_exit "Alt+G X to end the program" 20
((xs_status == 0)) || fail "the program ended with status $xs_status"
echo "Wine course: all checks passed"
