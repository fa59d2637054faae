#!/usr/bin/env bash
# Runs the program under a desktop's own compositor or window manager, nested in a private Xvfb:
# GNOME's mutter and KDE's KWin on Wayland and as X11 window managers, and weston. On each, the
# program plays a whole course with the About box opened from the menu, and is then started
# afresh and ended by the menu's Exit command several times, each run ending within seconds with
# status 0. On Wayland it also checks that the windows have one caption (the compositor's where
# it draws title bars, the program's own where it does not), that tiling, maximising and a
# keyboard resize of the About box and the main window settle instead of looping, and on KWin
# that the About box, minimised by the compositor, comes back once the main window is activated.
# weston runs only the repeated exits; tests/window/wayland-fixed-size.sh covers the rest there.
# Exits 77 when the session's compositor or Qt's Wayland plugin is not installed.
set -uo pipefail
session=${1:?usage: desktops.sh mutter-wayland|kwin-wayland|weston-wayland|mutter-x11|kwin-x11 PROGRAM [EXITS]}
program=${2:?usage: desktops.sh SESSION PROGRAM [EXITS]}
exits=${3:-10}

case $session in
  mutter-*) tool=mutter ;;
  kwin-wayland) tool=kwin_wayland ;;
  kwin-x11) tool=kwin_x11 ;;
  weston-wayland) tool=weston ;;
  *) echo "unknown session '$session'" >&2; exit 2 ;;
esac
command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
command -v dbus-daemon >/dev/null || { echo "skipped: dbus-daemon is not installed"; exit 77; }
[[ $(dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null) == "install ok installed" ]] ||
  { echo "skipped: qt6-wayland is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
wayland=false
[[ $session == *-wayland ]] && wayland=true

# The client's own log of the Wayland protocol, which the checks below read.
protocol=$xs_work/protocol
xs_on_fail() {
  grep -h -E 'xdg_toplevel@[0-9]*\.configure|set_window_geometry|set_(min|max)_size|decoration|wl_keyboard@[0-9]*\.(enter|leave)|activate\(' \
    "$protocol" 2>/dev/null | tail -n 30 | sed 's/^/protocol: /' >&2
  tail -n 10 "$xs_work/compositor.log" 2>/dev/null | sed 's/^/compositor: /' >&2
  tail -n 10 "$xs_trace" 2>/dev/null | sed 's/^/trace: /' >&2
}

width=1024 height=768
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -noreset -nolisten tcp -ardelay 600000 \
  3>"$xs_work/display" >"$xs_work/xvfb.log" 2>&1 &
xs_pids+=($!)
poll "Xvfb" 30 test -s "$xs_work/display"
export DISPLAY=":$(head -n1 "$xs_work/display")"
export XDG_RUNTIME_DIR=$xs_work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI ZENKARO_TRACE
# Keys reach a nested compositor only while the X pointer is inside its window, which fills the
# screen.
xdotool mousemove $((width / 2)) $((height / 2))

# The compositor runs on a session bus of its own; both are stopped by their process ids (a
# bus that dbus-run-session starts outlives it when it is stopped so). The bus's address is kept
# for KWin's shortcuts.
socket=wayland-zenkaro-desktop
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$xs_work/bus" >/dev/null 2>&1 &
xs_pids+=($!)
poll "the session bus" 30 test -s "$xs_work/bus"
bus_address=$(head -n1 "$xs_work/bus")
in_session() {
  DBUS_SESSION_BUS_ADDRESS=$bus_address "$@" >"$xs_work/compositor.log" 2>&1 &
  xs_pids+=($!)
}
export LIBGL_ALWAYS_SOFTWARE=1
case $session in
  mutter-wayland)
     MUTTER_DEBUG_DUMMY_MODE_SPECS=${width}x$height \
      in_session mutter --nested --wayland --no-x11 --wayland-display="$socket" --sm-disable ;;
  kwin-wayland)
    # Debian's kwin_wayland carries file capabilities, which a process started as root may not
    # take; a copy of it has none.
    cp /usr/bin/kwin_wayland "$xs_work/kwin_wayland"
    in_session "$xs_work/kwin_wayland" --x11-display "$DISPLAY" --socket "$socket" \
      --width $width --height $height ;;
  weston-wayland)
    in_session weston --backend=x11-backend.so --width=$width --height=$height --use-pixman \
      --socket="$socket" ;;
  mutter-x11) in_session mutter --x11 --replace --sm-disable ;;
  kwin-x11) QT_QPA_PLATFORM=xcb in_session kwin_x11 --replace ;;
esac
window_manager_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if $wayland; then
  poll "the compositor's socket" 60 test -S "$XDG_RUNTIME_DIR/$socket"
  platform=(WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client)
else
  poll "the window manager" 60 window_manager_named
  platform=(QT_QPA_PLATFORM=xcb)
fi

# Starts the program afresh; on Wayland its standard error is the protocol's log.
start() {
  : >"$xs_trace"
  env -u QT_QPA_PLATFORM "${platform[@]}" ZENKARO_TRACE="$xs_trace" "$program" \
    >/dev/null 2>"$protocol" &
  xs_app=$!
  xs_pids+=($xs_app)
  wait_for "the title picture" 60 shown
  # Keys typed before the compositor has given the window the keyboard go nowhere.
  if $wayland; then
    poll "the main window to have the keyboard" 30 said_more 'wl_keyboard@[0-9]*\.enter\(' 0
  else
    poll "the main window" 30 xs_main_window_found
    poll "the main window to be active" 30 xs_window_active
  fi
}
running() { kill -0 "$xs_app" 2>/dev/null || fail "the program ended; $1"; }
shown() { running "it never showed its title picture" && xs_title_shown; }
# Protocol requests and events, counted in the client's log.
said() { grep -c -E "$1" "$protocol" || true; }
# More of them than the count given, asked afresh at each look.
said_more() { (($(said "$1") > $2)); }
# A menu's key held until its popup is up, as a person holds it: a compositor grants a popup
# only for a recent input event, and Qt asks with the newest one it has seen.
open_menu() {
  if $wayland; then
    local popups
    popups=$(said 'get_popup\(')
    xdotool keydown "$1"
    poll "the menu of $1" 30 said_more 'get_popup\(' "$popups"
    xdotool keyup "$1"
  else
    xdotool key "$1"
  fi
}
toplevel_of() {
  grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$protocol" | tail -n1 | sed 's/\.set_title.*//'
}
about_up() {
  running "before the About box opened"
  if $wayland; then [[ -n $(toplevel_of "关于 Zenkaro") ]]; else about_active; fi
}
about_gone() {
  running "before the About box closed"
  if $wayland; then (($(said "$about\.destroy\(") > 0)); else about_closed; fi
}

# The Exit command from the menu ends the program within seconds with status 0. A program that
# does not end shows where each of its threads waits.
exit_by_menu() {
  open_menu alt+g
  xdotool key x
  local deadline=$(($(now_ms) + 20000)) status
  until xs_exited; do
    if (($(now_ms) > deadline)); then
      command -v gdb >/dev/null && gdb -p "$xs_app" -batch -ex 'thread apply all bt' 2>/dev/null |
        grep -E '^(Thread|#)' | sed 's/^/hung: /' >&2
      fail "the program did not end within 20 s after Game, Exit (run $1)"
    fi
    sleep 0.02
  done
  wait "$xs_app"
  status=$?
  ((status == 0)) || fail "the program ended with status $status after Game, Exit (run $1)"
}

# KWin's window actions, through its shortcuts on the compositor's session bus.
kwin_action() {
  DBUS_SESSION_BUS_ADDRESS=$bus_address dbus-send --session --print-reply \
    --dest=org.kde.kglobalaccel /component/kwin org.kde.kglobalaccel.Component.invokeShortcut \
    "string:$1" >/dev/null || fail "KWin did not take the shortcut '$1'"
}
# The compositor's window actions on the active window: a resize from the keyboard, a tile to
# the left half and a maximise.
act() {
  case $session:$1 in
    mutter-wayland:resize) xdotool key alt+F8 Right Right Down Return ;;
    mutter-wayland:tile) xdotool key super+Left ;;
    mutter-wayland:maximise) xdotool key super+Up ;;
    kwin-wayland:resize) kwin_action "Window Resize" && xdotool key Right Right Down Return ;;
    kwin-wayland:tile) kwin_action "Window Quick Tile Left" ;;
    kwin-wayland:maximise) kwin_action "Window Maximize" ;;
  esac
}
# Runs the actions on the window one by one, and after each shows that the window came back to
# its size and that the compositor's offers stopped: a key typed then reaches the program behind
# no more than a few configures, where a loop of offers and answers runs on at hundreds a second.
# A window the compositor will not resize takes the resize's keys itself, which on the About box
# would press its button; so does one that has taken on a fixed size since, which is why a
# resize goes first.
constrain() {
  local toplevel=$1 size=$2 what=$3 action configures keys
  shift 3
  own_size() { running "after the compositor's $action of $what" && [[ $(geometry_of "$toplevel") == "$size" ]]; }
  for action in "$@"; do
    configures=$(said "$toplevel\.configure\(")
    act "$action"
    poll "$what to come back to $size after the $action" 30 own_size
    keys=$(said 'wl_keyboard@[0-9]*\.key\(')
    xdotool key q
    poll "a key after the $action" 30 said_more 'wl_keyboard@[0-9]*\.key\(' "$keys"
    configures=$(($(said "$toplevel\.configure\(") - configures))
    ((configures <= 6)) || fail "the compositor sent $what $configures configures after a $action"
    echo "$session: $what settled at $size after a $action and $configures configures"
  done
}
geometry_of() {
  local surface
  surface=$(grep -o "xdg_surface@[0-9]*\.get_toplevel(new id $1)" "$protocol" | tail -n1 | sed 's/\.get_toplevel.*//')
  grep -o "$surface\.set_window_geometry([0-9, ]*)" "$protocol" | tail -n1 | sed 's/.*(\(.*\))/\1/'
}

# The whole course, with the About box on the rules screen.
start
if [[ $session == weston-wayland ]]; then
  exit_by_menu 1
else
  if $wayland; then
    main=$(toplevel_of "Vandrel - Zenkaro")
    main_size=$(geometry_of "$main")
    # The caption the program draws shows in the palette's highlight while its window is active.
    caption=$(count -"$ox" -"$oy" $width $height 308CC6)
    server_side=$(said 'zxdg_toplevel_decoration_v1@[0-9]*\.configure\(2\)')
    if [[ $session == kwin-wayland ]]; then
      ((server_side > 0 && caption == 0)) ||
        fail "KWin decorated $server_side windows, and the program drew its own caption in $caption pixels"
    else
      ((server_side == 0 && caption > 0)) ||
        fail "on mutter the program drew its caption in $caption pixels, with $server_side decorated windows"
    fi
    echo "$session: one caption, $([[ $session == kwin-wayland ]] && echo "KWin's" || echo "the program's")"
    constrain "$main" "$main_size" "the main window" resize tile maximise
  fi
  xs_press
  wait_for "the rules screen" 60 screen_is rules
  open_menu alt+h
  xdotool key a
  poll "the About box" 30 about_up
  if $wayland; then
    about=$(toplevel_of "关于 Zenkaro")
    poll "the About box's size" 30 test -n "$(geometry_of "$about")"
    about_size=$(geometry_of "$about")
    constrain "$about" "$about_size" "the About box" tile maximise
  fi
  if [[ $session == kwin-wayland ]]; then
    # Minimised by KWin, the box hands the keyboard to the disabled main window, which hands it
    # back: Escape then still closes the box.
    shown_again=$(said 'wl_keyboard@[0-9]*\.enter\(')
    kwin_action "Window Minimize"
    poll "the keyboard to come back after the minimise" 30 said_more 'wl_keyboard@[0-9]*\.enter\(' $((shown_again + 1))
  fi
  if $wayland; then
    # The box has the keyboard once the compositor has said so last.
    about_surface=$(grep -o "get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@[0-9]*)" "$protocol" |
      tail -n1 | sed 's/.*, //; s/)//')
    has_keyboard() { [[ $(grep -o 'wl_keyboard@[0-9]*\.\(enter\|leave\)([0-9]*, wl_surface@[0-9]*' "$protocol" | tail -n1) == *enter*", $about_surface" ]]; }
    poll "the About box to have the keyboard" 30 has_keyboard
  else
    poll "the About box to have the keyboard" 30 about_active
  fi
  xdotool key Escape
  poll "the About box to close" 30 about_gone
  $wayland || poll "the main window to have the keyboard again" 30 xs_window_active
  xs_press
  wait_for "the choice screen after the About box" 60 screen_is choice
  xs_press
  wait_for "the whole reveal" 60 screen_is reveal
  xs_press
  wait_for "the first step screen" 60 screen_is first-step
  for cards in 8 7 6 5 4 3 2; do
    xs_press
    wait_for "the removal screen with $cards cards" 60 screen_is removal $cards
  done
  xs_press
  wait_for "the arrival screen" 60 screen_is arrival
  xs_press
  wait_for "the game-over screen" 60 screen_is game-over
  exit_by_menu 1
  echo "$session: a whole course with the About box"
fi

for run in $(seq 2 "$exits"); do
  start
  exit_by_menu "$run"
done
echo "$session: $exits runs each ended by Game, Exit with status 0"
