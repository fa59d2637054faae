#!/usr/bin/env bash
# Checks the Windows build's window under Wine as a person uses it, one case per run, each with a
# prefix of its own: its refusals, Alt+F4 and the caption's close box, the About box holding every
# key while it is open or about to open, a key held through a paint, and a close during one.
#
# Cases: refusals checks that a start with no X display, one whose X server is gone and one whose
# X server takes the connection and never answers each end within a minute with one line that
# says why no window can be shown, in Windows' own terms, and that an unknown option is refused
# under the command's own name; no-console starts the exe as a double-click does, with no console
# to attach to, and checks that the refusal of an option, the version and the help each show in
# a message box, read from the box itself, that closing it with Enter ends the program with the
# status the console would have had, and that a start with no option plays and gives no box;
# console starts it from a console program on a terminal, which it must attach to and write its
# version and refusal there; alt-f4 and
# close-box end the program as a user would, which must give status 0; about-twice opens the
# About box twice and types into it, and no key may reach the view; keys-ahead types Alt+H A and
# three spaces at once at the title, and none of the spaces may reach the view; held-space holds
# the space bar down through the reveal, which must give the view the press and one character for
# all its repeats, as on Linux; close-mid-dissolve sends Alt+F4 while a removal screen dissolves,
# which must end the program with status 0 and nothing on its standard error. Exits 77 when the
# exe or a tool is missing.
set -uo pipefail

exe=${1:?usage: wine-window.sh ZENKARO_EXE CASE [READ_BOX_EXE]}
case=${2:?usage: wine-window.sh ZENKARO_EXE CASE [READ_BOX_EXE]}
read_box=${3:-}
[[ -f $exe ]] || { echo "skipped: $exe is not built (./windows --build builds it)"; exit 77; }
command -v xwininfo >/dev/null || { echo "skipped: xwininfo is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/wine-session.sh"

# Runs the exe to the end with DISPLAY as given ("" for none) and keeps what it wrote; a start
# that hangs is stopped after the deadline in seconds and fails the check.
run_on_display() {
  local display=$1 seconds=$2
  shift 2
  local environment=(env -u DISPLAY)
  [[ -n $display ]] && environment+=(DISPLAY="$display")
  "${environment[@]}" timeout -k 5 "$seconds" wine "$exe" "$@" >/dev/null 2>"$xs_work/stderr"
  status=$?
  ((status != 124 && status != 137)) || fail "the exe on display '$display' was still running after $seconds s"
  tr -d '\r' <"$xs_work/stderr" >"$xs_work/said"
}
run_without_display() { run_on_display "" "$@"; }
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

# Starts the exe as Explorer does on a double-click: by a program with no console of its own, so
# that the exe starts with no standard streams and finds no console to attach to. Wine's start
# gives it no streams; without a terminal of its own (setsid, and no stream leading to one) it
# has no console either. Sets box_app to the pid of the start, whose status is the exe's.
start_as_double_click() {
  setsid -w wine start /wait /unix "$exe" "$@" </dev/null >/dev/null 2>>"$xs_work/stderr" &
  box_app=$!
  xs_pids+=("$box_app")
}
box_shown() { xdotool search --onlyvisible --name '^Vandrel - Zenkaro$' >/dev/null 2>&1; }
box_active() {
  local box
  box=$(xdotool search --onlyvisible --name '^Vandrel - Zenkaro$' 2>/dev/null | head -n1)
  [[ -n $box && $(xdotool getactivewindow 2>/dev/null) == "$box" ]]
}
box_app_exited() { ! kill -0 "$box_app" 2>/dev/null; }

if [[ $case == refusals ]]; then
  ws_start_prefix
  run_without_display 60 --bogus
  ((status == 2)) || fail "an unknown option gave status $status, not 2"
  said_one_line "zenkaro: Unknown option 'bogus'."
  # With no display, with a display whose server is gone, and with a server that takes the
  # connection and never answers (an X server stopped by SIGSTOP): Wine gives up on its desktop
  # after ten seconds there. The line speaks of Windows alone; Wine's own diagnostics tell of X.
  gone=$(for n in $(seq 4200 4299); do [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; break; }; done)
  Xvfb -displayfd 3 -nolisten tcp 3>"$xs_work/silent-display" 2>/dev/null &
  silent=$!
  xs_pids+=("$silent")
  # A stopped server would take the signal that ends it only once it runs again.
  trap 'kill -CONT "$silent" 2>/dev/null; ws_end_server; xs_cleanup' EXIT
  silent_named() { [[ -s $xs_work/silent-display ]]; }
  poll "the X server that will be stopped to name its display" 30 silent_named
  kill -STOP "$silent"
  for display in "" "$gone" ":$(head -n1 "$xs_work/silent-display")"; do
    # Each start is a cold one, so that Wine's desktop is made anew on the display given.
    ws_end_server
    started=$(now_ms)
    run_on_display "$display" 60
    ((status == 1)) || fail "a start on display '$display' gave status $status, not 1"
    said_one_line "zenkaro: Windows cannot make a window here (no desktop to show it on)"
    grep -q DISPLAY "$xs_work/said" && fail "the refusal speaks of DISPLAY, which Windows has not: $(cat "$xs_work/said")"
    echo "on display '$display': one line in $(($(now_ms) - started)) ms: $(cat "$xs_work/said")"
  done
  ws_end_server
  kill -CONT "$silent"
  # With neither a display nor a console there is nowhere to say it: the run still ends.
  unset DISPLAY
  start_as_double_click
  poll "a start with neither a display nor a console to end" 60 box_app_exited
  wait "$box_app"
  status=$?
  ((status == 1)) || fail "a start with neither a display nor a console gave status $status, not 1"
  echo "refusals: all checks passed"
  exit 0
fi

if [[ $case == no-console ]]; then
  [[ -n $read_box && -f $read_box ]] || { echo "skipped: the message box reader is not built"; exit 77; }
  xs_start_display
  ws_start_prefix
  # The arguments, the status the program must end with and the start of its box's text.
  boxes=(
    "--bogus|2|zenkaro: Unknown option 'bogus'. Try 'zenkaro --help'."
    "--version|0|Vandrel - Zenkaro 1."
    "--help|0|Usage: zenkaro [options]"
  )
  for box in "${boxes[@]}"; do
    IFS='|' read -r argument wanted_status wanted_text <<<"$box"
    start_as_double_click "$argument"
    poll "a message box for $argument" 60 box_shown
    wine "$read_box" 'Vandrel - Zenkaro' >"$xs_work/box" || fail "no message box of the program for $argument"
    text=$(cat "$xs_work/box")
    [[ $text == "$wanted_text"* ]] || fail "the box for $argument says '$text', not '$wanted_text...'"
    [[ $(tail -c1 "$xs_work/box") == "" ]] && fail "the box for $argument ends with an empty line"
    poll "the box for $argument to have the keyboard" 30 box_active
    xdotool key Return
    poll "the program to end once the box for $argument was closed" 30 box_app_exited
    wait "$box_app"
    status=$?
    ((status == wanted_status)) || fail "closing the box for $argument gave status $status, not $wanted_status"
    echo "$argument: a message box saying '${text%%$'\n'*}', closed with Enter, status $status"
  done
  # A double-click with nothing to refuse plays: the main window and its title, and no box.
  xs_start_program setsid -w wine start /wait /unix "$exe"
  wine "$read_box" 'Vandrel - Zenkaro' >/dev/null && fail "a plain start showed a message box"
  xdotool key alt+F4
  xs_wait_exit "Alt+F4 to end the program started with no console" 30
  ((xs_status == 0)) || fail "the program started with no console ended with status $xs_status"
  echo "no-console: all checks passed"
  exit 0
fi

# Runs the exe from Wine's start on a terminal of its own, which gives start a console and the exe
# none of its standard streams: the exe must attach to that console. Keeps what the terminal
# showed in $xs_work/said, with the console's cursor controls taken out, and sets status. A run
# still going after a minute, as one waiting on a message box would, fails the check.
run_from_console() {
  timeout -k 5 60 script -qec "wine start /wait /unix '$exe' $*" /dev/null </dev/null >"$xs_work/terminal" 2>&1
  status=$?
  ((status != 124 && status != 137)) || fail "$* from a console was still running after 60 s"
  sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$xs_work/terminal" >"$xs_work/said"
}
if [[ $case == console ]]; then
  command -v script >/dev/null || { echo "skipped: script is not installed"; exit 77; }
  xs_start_display
  ws_start_prefix
  # The console draws a space as a cursor move, so the lines are compared without their spaces.
  for line in "--version|0|Vandrel - Zenkaro 1.0" "--bogus|2|zenkaro: Unknown option 'bogus'."; do
    IFS='|' read -r argument wanted_status wanted_text <<<"$line"
    run_from_console "$argument"
    ((status == wanted_status)) || fail "$argument from a console gave status $status, not $wanted_status"
    [[ $(tr -d ' ' <"$xs_work/said") == *"${wanted_text// /}"* ]] ||
      fail "the console for $argument showed '$(cat "$xs_work/said")', not '$wanted_text...'"
    echo "$argument: written to the console: $(head -n1 "$xs_work/said")"
  done
  echo "console: all checks passed"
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
