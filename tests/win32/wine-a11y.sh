#!/usr/bin/env bash
# What assistive technology reads of the Windows build under Wine during a whole performance: an
# MSAA client of its own, started before the program, hears each description change of the view
# and reads the view's accessible name and description. Played by the keyboard from the title
# picture to game over, every screen must be read once, in order, with the texts that the desktop
# build announces for the same start second, the About box opened and closed on the way must add
# nothing, and the client must see the program end. Exits 77 when the exe, the client or a tool is
# missing.
set -uo pipefail

exe=${1:?usage: wine-a11y.sh ZENKARO_EXE A11Y_CLIENT DESKTOP_SCREENS [START_SECOND]}
client=${2:?usage: wine-a11y.sh ZENKARO_EXE A11Y_CLIENT DESKTOP_SCREENS [START_SECOND]}
desktop_screens=${3:?usage: wine-a11y.sh ZENKARO_EXE A11Y_CLIENT DESKTOP_SCREENS [START_SECOND]}
# The wall clock stands still at this second of 2025 for the whole run, as in wine-course.sh.
second=${4:-1736899200}

for built in "$exe" "$client"; do
  [[ -f $built ]] || { echo "skipped: $built is not built (./windows --build builds it)"; exit 77; }
done
command -v faketime >/dev/null || { echo "skipped: faketime is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/wine-session.sh"

heard=$xs_work/heard
xs_on_fail() { [[ -f $heard ]] && sed 's/^/client: /' "$heard" >&2; }

"$desktop_screens" "$second" "$xs_work" ||
  fail "the desktop build wrote no screens and announcements for second $second"
xs_start_display
ws_start_prefix

# The client listens before the program starts, so that it hears the title's announcement too.
wine "$client" "$(winepath -w "$heard" 2>/dev/null)" 2>"$xs_work/client.log" &
xs_pids+=($!)
poll "the accessibility client to listen" 60 grep -qsx ready "$heard"

# How many screens the client has read so far.
read_screens() { echo $(($(wc -l <"$heard") - 1)); }
has_read() { (($(read_screens) >= $1)); }

when=$(TZ=UTC date -d "@$second" '+%Y-%m-%d %H:%M:%S')
xs_start_program env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "$when" wine "$exe"
poll "the client to read the title screen" 30 has_read 1

# One press at a time, each once the client has read the screen before it: a reader that fell
# behind would read a later text in an earlier screen's place.
for press in $(seq 13); do
  if ((press == 2)); then
    xdotool key alt+h
    xdotool key a
    poll "the About box" 30 about_open
    xs_about_close
  fi
  xdotool key space
  poll "the client to read the screen after press $press" 30 has_read $((press + 1))
done

xdotool key alt+g
xdotool key x
xs_wait_exit "Alt+G X to end the program" 30
((xs_status == 0)) || fail "the program ended with status $xs_status"
poll "the client to see the program end" 30 grep -qx gone "$heard"

sed '1d;$d' "$heard" >"$xs_work/read"
diff -u "$xs_work/announcements" "$xs_work/read" >"$xs_work/diff" ||
  fail "the client did not read what the desktop build announces:$(printf '\n%s' "$(cat "$xs_work/diff")")"
echo "the client read all $(wc -l <"$xs_work/read") screens' announcements, in order, once each"
