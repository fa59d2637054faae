#!/usr/bin/env bash
# Keys typed straight after the About command, before its box is up, never reach the view behind
# the box: the performance stays on its screen and the next space after the box works at once.
#
# Cases: idle types Alt+H A and three spaces at the title, all at once; painting types them while
# the reveal is still painting, so that all of them wait for the paint to end. (On the way to the
# reveal a key the view ignores follows each space, or Qt would take them for one key held down.) The trace shows
# that no character was taken while the box was open; a space after the box has closed must then
# bring the screen that follows the one the box opened over. Exits 77 when a display tool is
# missing.
set -uo pipefail

program=${1:?usage: keys-ahead-of-about.sh PROGRAM CASE}
case=${2:?usage: keys-ahead-of-about.sh PROGRAM CASE}
source "$(dirname "$0")/../support/x-session.sh"

case $case in
  idle) lead=() next=rules ;;
  painting) lead=(space q space q space) next=first-step ;;
  *) echo "unknown case $case" >&2; exit 2 ;;
esac

xs_start_display
xs_start_program env ZENKARO_TRACE="$xs_trace" "$program"

if ((${#lead[@]})); then
  xdotool key --delay 0 "${lead[@]}"
  poll "the reveal to pause" 15 xs_pausing 500
fi
before=$(xs_chars_taken)
xdotool key --delay 0 alt+h a space space space
if [[ $case == painting ]]; then
  xs_painting || fail "the reveal was over before the keys were sent; nothing was tested"
fi
poll "the About box" 30 about_open
xs_about_close
taken=$(($(xs_chars_taken) - before))
((taken == 0)) || fail "$taken characters reached the view while the About box was open"

xdotool key space
wait_for "the $next screen after the About box" 30 screen_is "$next"
echo "$case: no key typed ahead of the About box reached the view; the space after it did"
