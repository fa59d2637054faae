#!/usr/bin/env bash
# Starts the program under Xvfb and openbox where it must run and show its title picture: with
# standard error, or all three standard descriptors, closed, with a descriptor limit it may raise
# itself, and in a session that says Wayland with no compositor to reach; and reads what its
# windows tell the window manager they can do and are called.
set -uo pipefail
program=${1:?usage: runs.sh PROGRAM CASE}
case_name=${2:?usage: runs.sh PROGRAM CASE}
source "$(dirname "$0")/../support/x-session.sh"

# Waits for the main window and the title picture on it; the program was started by the caller.
title_shown() {
  poll "a window with the caption 'Vandrel - Zenkaro'" 30 xs_main_window_found
  wait_for "the title picture" 30 xs_title_shown
}

# The functions and decorations a window asks for in _MOTIF_WM_HINTS, as "FUNCTIONS DECORATIONS".
motif_hints() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\2 \3/p'
}
# Functions: resize 0x2, minimise 0x8, maximise 0x10. Decorations: resize handle 0x4, minimise
# 0x20, maximise 0x40. A window of fixed size with a close box asks for none of them.
expect_fixed() {
  local what=$1 hints functions decorations
  hints=$(motif_hints "$2")
  read -r functions decorations <<<"$hints"
  [[ -n $functions ]] || fail "$what has no _MOTIF_WM_HINTS"
  ((functions & 0x1a || decorations & 0x64)) &&
    fail "$what asks for resizing, minimising or maximising: functions $functions, decorations $decorations"
  ((functions & 0x20)) || fail "$what does not ask for its close box: functions $functions"
  echo "$what: _MOTIF_WM_HINTS functions $functions, decorations $decorations"
}

# A window manager that reads WM_NAME must find it in one of the two encodings the ICCCM allows,
# STRING or COMPOUND_TEXT, and read the title back from it; xprop decodes it in the test's locale.
expect_wm_name() {
  local what=$1 title=$3 line
  line=$(xprop -id "$2" WM_NAME)
  [[ $line =~ ^WM_NAME\((STRING|COMPOUND_TEXT)\)\ =\ \"(.*)\"$ ]] ||
    fail "$what: WM_NAME is not STRING or COMPOUND_TEXT: $line"
  [[ ${BASH_REMATCH[2]} == "$title" ]] || fail "$what: WM_NAME reads ${BASH_REMATCH[2]}, not $title"
  echo "$what: $line"
}

another_window_active() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null)
  [[ -n $active && $active != "$wid" ]]
}

case $case_name in
  closed-stderr | closed-streams)
    xs_start_display
    # The trace cannot be opened, so the first thing the program does is to say so on stderr.
    if [[ $case_name == closed-stderr ]]; then
      ZENKARO_TRACE=/nonexistent/zenkaro-trace "$program" 2>&- &
      closed=(2)
    else
      ZENKARO_TRACE=/nonexistent/zenkaro-trace "$program" <&- >&- 2>&- &
      closed=(0 1 2)
    fi
    xs_app=$!
    xs_pids+=($xs_app)
    title_shown
    for fd in "${closed[@]}"; do
      [[ $(readlink "/proc/$xs_app/fd/$fd") == /dev/null ]] || fail "descriptor $fd is not /dev/null"
    done
    echo "$case_name: the title picture shows, descriptors ${closed[*]} on /dev/null" ;;
  soft-descriptor-limit)
    xs_start_display
    # Only the limit the program may raise itself up to the other one.
    (ulimit -Sn 7 && exec "$program" 2>"$xs_work/stderr") &
    xs_app=$!
    xs_pids+=($xs_app)
    title_shown
    [[ -s $xs_work/stderr ]] && fail "the program said something"
    echo "soft-descriptor-limit: the title picture shows" ;;
  wayland-session-on-x)
    # As a shell reached by su or from afar may leave it: Qt would try Wayland first by itself and
    # warn of the compositor it cannot reach on its way to X.
    xs_start_display
    xs_start_program env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$program"
    [[ -s $xs_work/stderr ]] && fail "the program said: $(head -n1 "$xs_work/stderr")"
    echo "wayland-session-on-x: the title picture shows on X, and nothing is said" ;;
  window-hints)
    xs_start_display
    xs_start_program "$program"
    expect_fixed "the main window" "$wid"
    xdotool key alt+h Return
    poll "the About box" 30 about_active
    expect_fixed "the About box" "$(xdotool search --onlyvisible --name '^关于 Zenkaro$' | head -n1)" ;;
  posix-locale-titles)
    # No locale at all, as on a bare system, in a chroot or under a service manager.
    xs_start_display
    xs_start_program env -u LANG -u LANGUAGE -u LC_CTYPE -u LC_MESSAGES LC_ALL=C "$program"
    expect_wm_name "the main window" "$wid" "Vandrel - Zenkaro"
    # The box is found without its name, which is what is being checked.
    xdotool key alt+h Return
    poll "a window other than the main one to be active" 30 another_window_active
    expect_wm_name "the About box" "$(xdotool getactivewindow)" "关于 Zenkaro" ;;
  *) fail "unknown case $case_name" ;;
esac
