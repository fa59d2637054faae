#!/usr/bin/env bash
# Holding the space bar down while the reveal paints is two presses, not a storm of them: the
# press itself, and one message for all the key repeats that piled up behind the paint.
#
# The X server repeats a held key after 200 ms, every 30 ms; the space is held from the reveal's
# first pause to its third, about a second, well inside its 2.5 s. The program must then take
# exactly two characters and come to rest on the first removal screen, with eight cards left.
# Exits 77 when a display tool is missing.
set -uo pipefail

program=${1:?usage: held-space.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"

xs_start_display -ardelay 200 -arinterval 30
xs_start_program env ZENKARO_TRACE="$xs_trace" "$program"

xs_hold_space_through_reveal
