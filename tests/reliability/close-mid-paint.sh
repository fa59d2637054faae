#!/usr/bin/env bash
# Closing the real window mid-reveal or mid-dissolve lets the paint finish, then ends with status 0.
#
# Cases: reveal-alt-f4 and dissolve-alt-f4 close through the window manager, as its Alt+F4 does;
# dissolve-exit-command chooses Exit from the game menu instead. The event trace shows that the
# close was asked for while the paint was running, that the paint ran to its end with all its
# pauses before the close was handled, that the close was the first command handled after it, and
# that nothing was painted after that. Exits 77 when a display tool is missing.
set -uo pipefail

program=${1:?usage: close-mid-paint.sh PROGRAM CASE}
case=${2:?usage: close-mid-paint.sh PROGRAM CASE}
source "$(dirname "$0")/../support/x-session.sh"

case $case in
  reveal-alt-f4) presses=3 pause=500 pauses=5 close=(alt+F4) handled_first=close ;;
  dissolve-alt-f4) presses=5 pause=1 pauses=50 close=(alt+F4) handled_first=close ;;
  dissolve-exit-command) presses=5 pause=1 pauses=50 close=(alt+g x) handled_first=command ;;
  *) echo "unknown case $case" >&2; exit 2 ;;
esac

xs_start_display
trace=$xs_trace
xs_start_program env ZENKARO_TRACE="$trace" "$program"

# Several spaces at once: those handled before a repaint skip their screens, so the dissolve of
# the fifth screen can come without the reveal before it. A key the view ignores follows each
# space, or Qt would take spaces so close together for one key held down.
xdotool key --delay 0 $(printf 'space q %.0s' $(seq "$presses"))
poll "the animation to start" 15 xs_pausing "$pause"
xdotool key "${close[@]}"
xs_painting || fail "the paint was over before the close was sent; nothing was tested"
begin_line=$(grep -n ' paint-begin$' "$trace" | tail -n1 | cut -d: -f1)

xs_wait_exit "the program to end after the paint" 20
((xs_status == 0)) || fail "the program ended with status $xs_status"

# The paint that was running when the close was sent, from its beginning to its end.
paint=$(sed -n "$begin_line,\$p" "$trace" | sed '/ paint-end$/q')
[[ $paint == *paint-end ]] || fail "the paint under way never ended"
grep -q -E ' take (close|command)$' <<<"$paint" && fail "the close was handled while the paint was still running"
seen_pauses=$(grep -c " sleep-begin $pause\$" <<<"$paint")
((seen_pauses == pauses)) || fail "the paint under way made $seen_pauses pauses of $pause ms, not $pauses"
end_time=$(tail -n1 <<<"$paint" | cut -d' ' -f1)
# After that paint: the close request (or the Exit command) before any other command, and no
# paint at all.
first=$(awk -v t="$end_time" '$1 > t && $2 == "take" && ($3 == "close" || $3 == "command") { print $1, $3; exit }' "$trace")
[[ ${first#* } == "$handled_first" ]] || fail "the first command handled after the paint was '${first#* }', not the $handled_first"
awk -v t="$end_time" '$1 > t && $2 == "paint-begin"' "$trace" | grep -q . && fail "the program painted again after the close was asked for"
echo "$case: the paint ran to its end with $seen_pauses pauses; the $handled_first was taken $(((${first%% *} - end_time) / 1000)) ms after it; status $xs_status"
