#!/usr/bin/env bash
# Checks the Windows build's window under Wine as a person uses it, one case per run, each with a
# prefix of its own: its refusals, Alt+F4 and the caption's close box, the About box holding every
# key while it is open or about to open, a key held through a paint, and a close during one.
#
# Cases: refusals checks, with no X display at all, that a start says in one line why it cannot
# show a window and that an unknown option is refused under the command's own name; alt-f4 and
# close-box end the program as a user would, which must give status 0; about-twice opens the
# About box twice and types into it, and no key may reach the view; keys-ahead types Alt+H A and
# three spaces at once at the title, and none of the spaces may reach the view; held-space holds
# the space bar down through the reveal, which must give the view the press and one character for
# all its repeats, as on Linux; close-mid-dissolve sends Alt+F4 while a removal screen dissolves,
# which must end the program with status 0 and nothing on its standard error. Exits 77 when the
# exe or a tool is missing.
set -uo pipefail

exe=${1:?usage: wine-window.sh ZENKARO_EXE CASE}
case=${2:?usage: wine-window.sh ZENKARO_EXE CASE}
[[ -f $exe ]] || { echo "skipped: $exe is not built (./windows --build builds it)"; exit 77; }
command -v xwininfo >/dev/null || { echo "skipped: xwininfo is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/wine-session.sh"

# Runs the exe with no display to the end and keeps what it wrote; a start that hangs is stopped
# after the deadline in seconds and fails the check.
run_without_display() {
  local seconds=$1
  shift
  env -u DISPLAY timeout -k 5 "$seconds" wine "$exe" "$@" >/dev/null 2>"$xs_work/stderr"
  status=$?
  ((status != 124 && status != 137)) || fail "the exe with no display was still running after $seconds s"
  tr -d '\r' <"$xs_work/stderr" >"$xs_work/said"
}
said_one_line() {
  [[ $(wc -l <"$xs_work/said") == 1 && $(head -n1 "$xs_work/said") == "$1"* ]] ||
    fail "expected one line starting '$1', got: $(cat "$xs_work/said")"
}

# The close button is the last one at the right of openbox's title bar, which is as tall as the
# frame's top extent: the middle of a square that size at the frame's top right corner.
click_close_box() {
  local right top info x y width
  read -r _ right top _ < <(xprop -id "$wid" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ,)
  info=$(xwininfo -id "$wid")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  xdotool mousemove "$((x + width + right - top / 2 - 1))" "$((y - top / 2))" click 1
}

if [[ $case == refusals ]]; then
  ws_start_prefix
  run_without_display 60 --bogus
  ((status == 2)) || fail "an unknown option gave status $status, not 2"
  said_one_line "zenkaro: Unknown option 'bogus'."
  started=$(now_ms)
  run_without_display 60
  ((status == 1)) || fail "a start with no display gave status $status, not 1"
  said_one_line "zenkaro: Windows cannot make a window here"
  echo "with no display: one line in $(($(now_ms) - started)) ms: $(cat "$xs_work/said")"
  echo "refusals: all checks passed"
  exit 0
fi

# The held space needs the X server to repeat a held key soon and often, as the Linux check has it:
# after 200 ms, every 30 ms.
display_options=()
[[ $case == held-space ]] && display_options=(-ardelay 200 -arinterval 30)
xs_start_display "${display_options[@]}"
ws_start_prefix
xs_start_program env ZENKARO_TRACE="$xs_trace" wine "$exe"

case $case in
  alt-f4)
    xdotool key alt+F4
    xs_wait_exit "Alt+F4 to end the program" 30
    ;;
  close-box)
    click_close_box
    xs_wait_exit "a click on the caption's close box to end the program" 30
    ;;
  about-twice)
    xdotool key space
    wait_for "the move-rules screen" 30 screen_is rules
    # The first time, a space presses the box's button; the q typed once the main window has the
    # keyboard again must then be the one character the view took.
    before=$(xs_chars_taken)
    xdotool key alt+h
    xdotool key a
    poll "the About box" 30 about_open
    xs_about_close xdotool key space
    xdotool key q
    view_took_one() { (($(xs_chars_taken) > before)); }
    poll "the view to take the q after the About box" 30 view_took_one
    (($(xs_chars_taken) == before + 1)) || fail "a key reached the view while the About box was open"
    # The second time, keys the box has no use for are typed into it before Escape closes it.
    before=$(xs_chars_taken)
    xdotool key alt+h
    xdotool key a
    poll "the About box a second time" 30 about_open
    poll "the About box to have the keyboard" 30 about_active
    xdotool key q w
    xs_about_close
    (($(xs_chars_taken) == before)) || fail "a key reached the view while the About box was open again"
    xs_shot
    screen_is rules || fail "the screen changed while the About box was open"
    xdotool key space
    wait_for "the move-choice screen after the About box" 30 screen_is choice
    echo "about-twice: no key typed into the About box reached the view"
    exit 0
    ;;
  keys-ahead)
    before=$(xs_chars_taken)
    xdotool key --delay 0 alt+h a space space space
    poll "the About box" 30 about_open
    xs_about_close
    taken=$(($(xs_chars_taken) - before))
    ((taken == 0)) || fail "$taken characters reached the view while the About box was open"
    xdotool key space
    wait_for "the move-rules screen after the About box" 30 screen_is rules
    echo "keys-ahead: no key typed ahead of the About box reached the view; the space after it did"
    exit 0
    ;;
  held-space)
    xs_hold_space_through_reveal
    exit 0
    ;;
  close-mid-dissolve)
    # Five spaces at once: those handled before a repaint skip their screens, so that the fifth
    # screen's dissolve comes without the reveal before it. Wine marks a key as repeated only
    # while it is held, so spaces typed apart need no other key between them.
    xdotool key --delay 0 space space space space space
    poll "the dissolve to start" 15 xs_pausing 1
    xdotool key alt+F4
    xs_painting || fail "the dissolve was over before Alt+F4 was sent; nothing was tested"
    xs_wait_exit "the program to end after Alt+F4 during the dissolve" 20
    [[ -s $xs_work/stderr ]] && fail "the program wrote to its standard error"
    ;;
  *) echo "unknown case $case" >&2; exit 2 ;;
esac
((xs_status == 0)) || fail "the program ended with status $xs_status"
echo "$case: the program ended with status 0"
