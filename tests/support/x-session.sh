# For the real-window scripts: Xvfb and openbox, the program on them, screenshots in view pixels.
#
# Source it, call xs_start_display, then xs_start_program with the command line to run. Scripts
# exit 77 when a display tool is missing, so CTest reports them as skipped rather than failed.

for tool in Xvfb openbox xdotool xprop import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

# Xvfb picks a free display number itself and writes it to the descriptor given; openbox gives
# the program's window the focus, as a desktop would. Arguments are further options for Xvfb.
# Sets xs_xvfb (the pid of the X server).
xs_start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp "$@" 3>"$xs_work/display" 2>"$xs_work/xvfb.log" &
  xs_xvfb=$!
  xs_pids+=($xs_xvfb)
  local _
  for _ in $(seq 100); do [[ -s $xs_work/display ]] && break; sleep 0.1; done
  [[ -s $xs_work/display ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$xs_work/display")"
  unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI ZENKARO_TRACE
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$xs_work/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  xs_settle_keyboard
  openbox --sm-disable >"$xs_work/openbox.log" 2>&1 &
  xs_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"
  # openbox names its supporting window early in its start-up, before it reads its configuration
  # and theme. Events that reach it meanwhile, a window's map request among them, are read into
  # its queue by its own requests, and its event loop, once it runs, sleeps until the next event
  # arrives: a window mapped then stays unmapped until something else happens on the display,
  # which may be never. The window manager is ready once it answers: told of fewer desktop names
  # than desktops (after its start-up has named them), it names them all again. Each look
  # changes a property of the root window, which openbox hears of, so that it wakes up and takes
  # everything that waits.
  poll "openbox to name its desktops" 30 xs_desktops_named
  xprop -root -f _NET_DESKTOP_NAMES 8u -set _NET_DESKTOP_NAMES "desktop 1"
  poll "openbox to answer" 30 xs_window_manager_answers
}
# The first key a client types through the XTEST extension, as xdotool does, makes the server
# tell every client then connected that the keyboard map has changed, although every key still
# means what it meant. openbox answers by ungrabbing all its key bindings and grabbing them again
# one by one, and a key typed meanwhile, the F4 of an Alt+F4 among them, goes to the focused
# window instead of the window manager. One Shift typed before any other client connects makes
# that change with nobody to tell.
xs_settle_keyboard() { xdotool key shift || fail "could not type on the display"; }
xs_desktops_named() { [[ $(xprop -root _NET_DESKTOP_NAMES 2>/dev/null) == *'", "'* ]]; }
xs_window_manager_answers() {
  xprop -root -f ZENKARO_TEST_WAKE 32c -set ZENKARO_TEST_WAKE 1
  xs_desktops_named
}

# Starts the command in the background with its standard error kept for failure reports, waits
# for the main window and for the title picture on it. Sets xs_app (the pid of the command), wid
# (the main window) and ox, oy (where the view's client area starts on the screen).
xs_start_program() {
  "$@" 2>"$xs_work/stderr" &
  xs_app=$!
  xs_pids+=($xs_app)
  poll_explain=xs_start_seen poll "a window with the caption 'Vandrel - Zenkaro'" 30 xs_main_window_found
  wait_for "the title picture" 30 xs_title_shown
  # Keys typed before the window manager has made the window active go nowhere; on a loaded
  # machine that can come a little after the picture.
  poll "the main window to be active" 30 xs_window_active
}
# Finds the main window and sets wid. A search that meets a window as it goes (Wine makes and
# drops several while it starts) fails with an X error; the next search goes on without it.
xs_main_window_found() {
  wid=$(xdotool search --onlyvisible --name '^Vandrel - Zenkaro$' 2>/dev/null | head -n1)
  [[ -n $wid ]]
}
# What a start that shows no main window has come to: the windows with the caption, mapped or
# not, and whether the program still runs.
xs_start_seen() {
  local id seen=()
  for id in $(xdotool search --name '^Vandrel - Zenkaro$' 2>/dev/null); do
    seen+=("$id $(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p')")
  done
  local IFS=,
  echo "windows with the caption: ${seen[*]:-none}; $(kill -0 "$xs_app" 2>/dev/null &&
    echo 'the program still runs' || echo 'the program has ended')"
}
xs_window_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$wid" ]]; }

xs_shot() { import -window root "$xs_work/shot.png" 2>/dev/null; }
# The hexadecimal colour of a pixel of the last screenshot, in view coordinates.
pixel() { convert "$xs_work/shot.png" -format "%[hex:p{$((ox + $1)),$((oy + $2))}]" info:; }
# How many pixels of a rectangle (view coordinates, width and height) have the colour.
count() {
  convert "$xs_work/shot.png" -crop "$3x$4+$((ox + $1))+$((oy + $2))" +repage txt:- | grep -ci "#$5 " || true
}
# A cell shows a card when the white face shows just inside its left edge.
cards_on_board() {
  local n=0 cell
  for cell in 0 1 2 3 4 5 6 7 8; do
    [[ $(pixel $((15 + 100 * (cell % 3))) $((160 + 100 * (cell / 3)))) == FFFFFF ]] && n=$((n + 1))
  done
  echo $n
}
band_has_text() { (($(count 0 $((10 + 20 * $1)) 320 20 FFFFFF) > 0)); }
# Quick looks straight from the screen, for catching an animation while it runs.
probe_pixel() {
  import -window root -crop "1x1+$((ox + $1))+$((oy + $2))" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n1
}
probe_band_text() {
  (($(import -window root -crop "320x20+$ox+$((oy + 10 + 20 * $1))" -depth 8 txt:- 2>/dev/null | grep -c '#FFFFFF ') > 0))
}
card_probed() { [[ $(probe_pixel $((15 + 100 * ($1 % 3))) $((160 + 100 * ($1 / 3)))) == '#FFFFFF' ]]; }

# Whether the last screenshot shows a screen once its paint is over; a removal screen is named
# with the number of cards it leaves.
screen_is() {
  case $1 in
    rules) [[ $(pixel 160 220) == 00FF00 ]] ;;
    choice) [[ $(pixel 160 220) == 000000 && $(pixel 15 160) == 009900 ]] ;;
    reveal) [[ $(cards_on_board) == 9 ]] && band_has_text 2 && ! band_has_text 3 ;;
    first-step) [[ $(cards_on_board) == 9 ]] && ! band_has_text 0 && band_has_text 3 ;;
    removal) [[ $(cards_on_board) == "$2" ]] && band_has_text 0 && band_has_text 2 && band_has_text 3 ;;
    arrival) [[ $(cards_on_board) == 1 ]] && band_has_text 1 && ! band_has_text 0 ;;
    game-over) game_over_shown ;;
  esac
}
# The game-over screen: the yellow text in its rows and no card anywhere on the board.
game_over_shown() {
  [[ $(cards_on_board) == 0 ]] && (($(count 0 70 320 40 FFFF00) > 0)) && (($(count 0 110 300 300 009900) == 300 * 300))
}

# The title picture's dark green marks where the view's client area starts.
ox=0 oy=0
xs_title_shown() {
  local box
  box=$(convert "$xs_work/shot.png" -fill black +opaque "#008000" -format '%@' info:) || return 1
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  ox=${BASH_REMATCH[3]} oy=${BASH_REMATCH[4]}
  (($(count 0 47 320 59 FFFF00) > 0))
}

# Takes screenshots until the condition holds, or fails after the deadline in seconds; poll
# waits the same way without them.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$(($(now_ms) + seconds * 1000))
  while :; do
    xs_shot
    "$@" && return 0
    (($(now_ms) > deadline)) && fail "timed out waiting for $what"
    sleep 0.02
  done
}

# The program's event trace, for scripts that start it with ZENKARO_TRACE="$xs_trace".
xs_trace=$xs_work/trace
# Characters the message loop has taken from its queue so far.
xs_chars_taken() { grep -c ' take char$' "$xs_trace"; }
# Types a space and waits until the message loop has taken it.
xs_press() {
  local before
  before=$(xs_chars_taken)
  xdotool key space
  poll "the press to be taken" 30 xs_chars_taken_beyond "$before"
}
xs_chars_taken_beyond() { (($(xs_chars_taken) > $1)); }
# A paint has begun and not yet ended.
xs_painting() { [[ $(grep -E ' paint-(begin|end)$' "$xs_trace" | tail -n1) == *paint-begin ]]; }
# How many pauses of the given milliseconds the last paint begun has made so far.
xs_pauses_made() {
  sed -n "$(grep -n ' paint-begin$' "$xs_trace" | tail -n1 | cut -d: -f1),\$p" "$xs_trace" | grep -c " sleep-begin $1\$"
}
# A paint is under way and has made a pause of the given milliseconds.
xs_pausing() { xs_painting && (($(xs_pauses_made "$1") > 0)); }

# From the title, holds the space bar down through the reveal, from its first pause of 500 ms to
# its third, about a second of the X server's repeats, with two more pauses still to come. The
# press and one character for all its repeats must then have been taken, which lead from the
# reveal to the first removal screen; a storm of them runs on to the game-over screen.
xs_hold_space_through_reveal() {
  local before taken
  xdotool key --delay 0 space space
  wait_for "the choice screen" 30 screen_is choice
  xdotool key space
  poll "the reveal to pause" 30 xs_pausing 500
  before=$(xs_chars_taken)
  xdotool keydown space
  poll "the reveal's third pause with the space bar held down" 30 xs_third_reveal_pause
  xdotool keyup space
  xs_painting || fail "the reveal was over before the space bar was let go; nothing was tested"
  wait_for "the performance to come to rest" 60 xs_at_rest_after_reveal
  taken=$(($(xs_chars_taken) - before))
  ((taken == 2)) || fail "holding the space bar gave $taken characters, not 2"
  screen_is removal 8 || fail "the performance is not on the first removal screen"
  echo "held space: the press and its repeats during the reveal came as $taken characters"
}
xs_third_reveal_pause() { (($(xs_pauses_made 500) >= 3)); }
xs_at_rest_after_reveal() { ! xs_painting && { screen_is removal 8 || game_over_shown; }; }

about_open() { xdotool search --onlyvisible --name '^关于 Zenkaro$' >/dev/null 2>&1; }
about_closed() { ! about_open; }
# The About box holds the keyboard: the window manager has made it the active window.
about_active() {
  local box
  box=$(xdotool search --onlyvisible --name '^关于 Zenkaro$' 2>/dev/null | head -n1)
  [[ -n $box && $(xdotool getactivewindow 2>/dev/null) == "$box" ]]
}
# Runs the command that closes the About box (by default Escape) once the box has the keyboard,
# then waits until the main window has it again. Keys go where the window manager has put the
# focus when they are typed: one typed before it has moved the focus to the box, or back to the
# main window once the box is gone, reaches no window that can take it, and is lost.
xs_about_close() {
  poll "the About box to have the keyboard" 30 about_active
  if (($#)); then "$@"; else xdotool key Escape; fi
  poll "the About box to close" 30 about_closed
  poll "the main window to have the keyboard again" 30 xs_window_active
}

# Waits for the program to end and sets xs_status to its exit status; fails after the deadline.
xs_wait_exit() {
  local what=$1 seconds=$2
  poll "$what" "$seconds" xs_exited
  wait "$xs_app"
  xs_status=$?
}
xs_exited() { ! kill -0 "$xs_app" 2>/dev/null; }
