#!/usr/bin/env bash
# Holding the space bar down while the reveal paints is two presses, not a storm of them: the
# press itself, and one message for all the key repeats that piled up behind the paint.
#
# The X server repeats a held key after 200 ms, every 30 ms; the space is held for one second from
# the reveal's first pause, well inside its 2.5 s. The program must then take exactly two
# characters and come to rest on the first removal screen, with eight cards left. Exits 77 when
# a display tool is missing.
set -uo pipefail

program=${1:?usage: held-space.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"

xs_start_display -ardelay 200 -arinterval 30
xs_start_program env ZENKARO_TRACE="$xs_trace" "$program"

xdotool key --delay 0 space space
wait_for "the choice screen" 30 screen_is choice
xdotool key space
poll "the reveal to pause" 30 xs_pausing 500
before=$(xs_chars_taken)
xdotool keydown space
sleep 1
xdotool keyup space
xs_painting || fail "the reveal was over before the space bar was let go; nothing was tested"

# Two presses lead from the reveal to the first removal screen; a storm of them runs on to the
# game-over screen.
at_rest() { ! xs_painting && { screen_is removal 8 || game_over_shown; }; }
wait_for "the performance to come to rest" 60 at_rest
taken=$(($(xs_chars_taken) - before))
((taken == 2)) || fail "holding the space bar gave $taken characters, not 2"
screen_is removal 8 || fail "the performance is not on the first removal screen"
echo "held space: the press and its repeats during the reveal came as $taken characters"
