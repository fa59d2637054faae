#!/usr/bin/env bash
# 10,000 keystrokes at the real program, most mid-animation: none lost, no crash, bounded memory.
#
# Passes when the program handles every character it was sent and no other, ends on the game-over
# screen, stays within a fixed memory bound throughout, and still exits with status 0 by its Exit
# command afterwards. Exits 77 when a display tool is missing.
#
# The bound is the resident size once the title is shown plus 30 MiB. What the run can rightly
# add is far less: the fonts, glyphs, cards and About box of a whole performance take about
# 8 MiB, and the storm's key events, were they all waiting at once, would take about 2 MiB in the
# window system's queue and ours. A leak of about 3 KiB per keystroke, or of about 70 KiB per
# pause of the animations (some 450 of them), would cross it.
set -uo pipefail

program=${1:?usage: key-storm.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"

readonly kStorm=10000
readonly kBoundKiB=$((30 * 1024))

xs_start_display
trace=$xs_trace
xs_start_program env ZENKARO_TRACE="$trace" "$program"

sent=0     # keystrokes sent so far
expected=0 # characters that they should have brought to the main window

# Keys that the main window takes as characters: every one must reach the message loop.
to_window() {
  local repeat=$1
  shift
  xdotool key --delay 0 --repeat "$repeat" "$@"
  sent=$((sent + repeat * $#))
  expected=$((expected + repeat * $#))
}
# Keys that a menu, the About box or the menu bar take, or that give no character.
elsewhere() {
  local repeat=$1
  shift
  xdotool key --delay 0 --repeat "$repeat" "$@"
  sent=$((sent + repeat * $#))
}

# Every character sent has been taken, and no paint is under way.
settled() { (($(xs_chars_taken) == expected)) && ! xs_painting; }
wait_settled() { poll "the program to take all $expected characters (it took $(xs_chars_taken))" "$1" settled; }
paints() { grep -c ' paint-begin$' "$trace"; }
# One space, and once its paint has begun a storm of other keys, which waits for it to end.
space_then_storm() {
  local before
  before=$(paints)
  to_window 1 space
  poll "a paint after the space" 10 eval '(($(paints) > before))'
  to_window "$@"
}

rss_kib() { local key value rest; while read -r key value rest; do [[ $key == VmRSS: ]] && echo "$value"; done <"/proc/$xs_app/status"; }
start_rss=$(rss_kib)
# Samples the resident size every 20 ms until the program ends or the sampler is stopped.
(
  while kill -0 "$xs_app" 2>/dev/null; do
    rss_kib >>"$xs_work/rss" 2>/dev/null
    sleep 0.02
  done
) &
sampler=$!
xs_pids+=($sampler)

# Title, move rules, choice, then the reveal sleeps 2.5 s while 2000 keys arrive.
to_window 1 space space
wait_settled 10
space_then_storm 500 q w e 1
wait_settled 30
to_window 1 space
wait_settled 10

# Seven removal screens, each dissolve sleeping while 1000 keys arrive.
for removal in 1 2 3 4 5 6 7; do
  space_then_storm 250 q w e r
  wait_settled 30
  if ((removal == 3)); then
    # The About box through its menu; the keys meant for it must not reach the main window.
    elsewhere 1 alt+h
    elsewhere 1 a
    poll "the About box" 10 about_open
    elsewhere 100 q Tab w
    # Alt+G waits until the main window has the keyboard again: sent as soon as the box is gone,
    # it can come while the window manager has given the focus to no window of the program.
    xs_about_close elsewhere 1 Escape
    # The game menu, opened and closed: the first Escape closes the menu and leaves the menu
    # bar with the keyboard, the second gives it back to the view. The second waits until the
    # view has been repainted where the menu was, since one sent at once can be lost with the
    # menu's hold on the keyboard.
    elsewhere 1 alt+g
    wait_for "the game menu" 10 eval '[[ $(pixel 5 5) != 009900 ]]'
    elsewhere 1 Down Up
    elsewhere 1 Escape
    wait_for "the game menu to close" 10 eval '[[ $(pixel 5 5) == 009900 ]]'
    wait_settled 10
    elsewhere 1 Escape
  fi
done
# The arrival, the game-over screen, then everything that is left of the storm, spaces included.
to_window 1 space
wait_settled 10
to_window 1 space
rest=$((kStorm - sent))
mix=(space q Return BackSpace Escape 2 Tab)
((rest % ${#mix[@]} == 0)) || fail "the last part of the storm does not divide into whole rounds ($rest keys)"
to_window $((rest / ${#mix[@]})) "${mix[@]}"
((sent == kStorm)) || fail "sent $sent keystrokes instead of $kStorm"
wait_settled 60

wait_for "the game-over screen" 10 game_over_shown
kill "$sampler" 2>/dev/null
wait "$sampler" 2>/dev/null
peak=$(sort -n "$xs_work/rss" | tail -n1)
echo "keystrokes sent: $sent; characters taken by the main window: $(xs_chars_taken) of $expected"
echo "resident size: $start_rss KiB at the title, peak $peak KiB over $(wc -l <"$xs_work/rss") samples (bound $((start_rss + kBoundKiB)) KiB)"
((peak <= start_rss + kBoundKiB)) || fail "the resident size grew by $((peak - start_rss)) KiB, beyond the bound of $kBoundKiB KiB"

elsewhere 1 alt+g
elsewhere 1 x
xs_wait_exit "Alt+G X to end the program" 10
((xs_status == 0)) || fail "the program ended with status $xs_status"
echo "key storm: all checks passed"
