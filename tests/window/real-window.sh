#!/usr/bin/env bash
# Runs the program in a real window on a virtual display with a window manager and works it as a
# person would, with the keyboard only: the whole performance, the About box, a resize attempt
# and the Exit command. Prints what it measured. Exits 77 when the display tools are missing.
set -uo pipefail

program=${1:?usage: real-window.sh PROGRAM}
title_picture=$(cd "$(dirname "$0")/../.." && pwd)/res/TitlePicture.bmp

for tool in Xvfb openbox xdotool xprop import convert compare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
# A timeout's signal ends the script through its exit, so the servers are stopped then too.
trap 'exit 1' INT TERM

fail() { echo "FAIL: $*" >&2; [[ -f $work/stderr ]] && sed 's/^/program: /' "$work/stderr" >&2; exit 1; }
now_ms() { date +%s%3N; }

# The server picks a free display number itself and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

started=$(now_ms)
"$program" 2>"$work/stderr" &
app=$!
pids+=($app)

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vandrel - Zenkaro$' | head -n1)
[[ -n $wid ]] || fail "no window with the caption 'Vandrel - Zenkaro'"

shot() { import -window root "$work/shot.png" 2>/dev/null; }
# The hexadecimal colour of a pixel of the last screenshot, in view coordinates.
pixel() { convert "$work/shot.png" -format "%[hex:p{$((ox + $1)),$((oy + $2))}]" info:; }
# How many pixels of a rectangle (view coordinates, width and height) have the colour.
count() {
  convert "$work/shot.png" -crop "$3x$4+$((ox + $1))+$((oy + $2))" +repage txt:- | grep -ci "#$5 " || true
}
# The bounding box, WxH+X+Y in screen coordinates, of the pixels of one colour.
bounds_of() { convert "$work/shot.png" -fill black +opaque "#$1" -format '%@' info:; }
band_has_text() { (($(count 0 $((10 + 20 * $1)) 320 20 FFFFFF) > 0)); }
# A cell shows a card when the white face shows just inside its left edge.
cards_on_board() {
  local n=0 cell
  for cell in 0 1 2 3 4 5 6 7 8; do
    [[ $(pixel $((15 + 100 * (cell % 3))) $((160 + 100 * (cell / 3)))) == FFFFFF ]] && n=$((n + 1))
  done
  echo $n
}
# Quick looks at one pixel or one band straight from the screen, for timing the animations.
probe_pixel() {
  import -window root -crop "1x1+$((ox + $1))+$((oy + $2))" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n1
}
probe_band_text() {
  (($(import -window root -crop "320x20+$ox+$((oy + 10 + 20 * $1))" -depth 8 txt:- 2>/dev/null | grep -c '#FFFFFF ') > 0))
}
card_probed() { [[ $(probe_pixel $((15 + 100 * ($1 % 3))) $((160 + 100 * ($1 / 3)))) == '#FFFFFF' ]]; }

# Takes screenshots until the condition holds, or fails after the deadline in seconds.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$(($(now_ms) + seconds * 1000))
  while :; do
    shot
    "$@" && return 0
    (($(now_ms) > deadline)) && fail "timed out waiting for $what"
    sleep 0.02
  done
}

# The title picture's dark green marks where the view's client area starts.
ox=0 oy=0
title_shown() {
  local box
  box=$(bounds_of 008000) || return 1
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  ox=${BASH_REMATCH[3]} oy=${BASH_REMATCH[4]}
  tw=${BASH_REMATCH[1]} th=${BASH_REMATCH[2]}
  (($(count 0 47 320 59 FFFF00) > 0))
}
wait_for "the title picture" 20 title_shown
echo "time from start to the title on screen: $(($(now_ms) - started)) ms"
convert "$work/shot.png" -crop "${tw}x${th}+$ox+$oy" +repage "$work/title.png"
convert "$title_picture" -crop "${tw}x${th}+0+0" +repage "$work/expected.png"
differing=$(compare -metric AE "$work/title.png" "$work/expected.png" null: 2>&1) || true
[[ $differing == 0 ]] || fail "the title screen differs from the title picture in $differing pixels"

[[ $(xdotool getwindowname "$wid") == "Vandrel - Zenkaro" ]] || fail "the caption is not 'Vandrel - Zenkaro'"

geometry_before=$(xdotool getwindowgeometry "$wid" | grep Geometry)
xdotool windowsize "$wid" 640 720
sleep 0.5
[[ $(xdotool getwindowgeometry "$wid" | grep Geometry) == "$geometry_before" ]] || fail "the window could be resized"

screen_is() {
  case $1 in
    rules) [[ $(pixel 160 220) == 00FF00 ]] ;;
    choice) [[ $(pixel 160 220) == 000000 && $(pixel 15 160) == 009900 ]] ;;
    reveal) [[ $(cards_on_board) == 9 ]] && band_has_text 2 && ! band_has_text 3 ;;
    first-step) [[ $(cards_on_board) == 9 ]] && ! band_has_text 0 && band_has_text 3 ;;
    removal) [[ $(cards_on_board) == "$2" ]] && band_has_text 0 && band_has_text 2 && band_has_text 3 ;;
    arrival) [[ $(cards_on_board) == 1 ]] && band_has_text 1 && ! band_has_text 0 ;;
    game-over) [[ $(cards_on_board) == 0 ]] && (($(count 0 70 320 40 FFFF00) > 0)) ;;
  esac
}
about_open() { xdotool search --onlyvisible --name '^关于 Zenkaro$' >/dev/null 2>&1; }
about_closed() { ! about_open; }
poll() { # like wait_for, without screenshots
  local what=$1 seconds=$2
  shift 2
  local deadline=$(($(now_ms) + seconds * 1000))
  until "$@"; do
    (($(now_ms) > deadline)) && fail "timed out waiting for $what"
    sleep 0.05
  done
}

# No click: the view has the keyboard focus from the start.
xdotool key space
wait_for "the move-rules screen" 5 screen_is rules

# While the About box is open the main window takes no keys; Escape closes the box and the next
# space works at once.
xdotool key alt+h
xdotool key a
poll "the About box" 5 about_open
xdotool key space
sleep 1
shot
screen_is rules || fail "a key reached the main window while the About box was open"
about_open && xdotool key Escape
poll "the About box to close" 5 about_closed
xdotool key alt+h
xdotool key a
poll "the About box a second time" 5 about_open
xdotool key Escape
poll "Escape to close the About box" 5 about_closed
shot
screen_is rules || fail "the screen changed while the About box was open"
xdotool key space
wait_for "the choice screen after the About box" 3 screen_is choice

xdotool key space
poll "the first four cards of the reveal" 5 card_probed 1
revealing=$(now_ms)
poll "the last card of the reveal" 10 card_probed 8
echo "reveal duration (first four cards to the ninth): $(($(now_ms) - revealing)) ms"
wait_for "the whole reveal" 5 screen_is reveal

xdotool key space
wait_for "the first step screen" 5 screen_is first-step

# The name is written before the dissolve and the removal text after it.
xdotool key space
poll "the announced carriage's name" 5 probe_band_text 1
named=$(now_ms)
probe_band_text 2 && fail "the removal text came with the carriage's name, before its dissolve"
poll "the removal text" 5 probe_band_text 2
echo "one dissolve (name shown to removal text shown): $(($(now_ms) - named)) ms"
wait_for "the first removal screen" 5 screen_is removal 8
for cards in 7 6 5 4 3 2; do
  xdotool key space
  wait_for "the removal screen with $cards cards" 5 screen_is removal $cards
done
xdotool key space
wait_for "the arrival screen" 5 screen_is arrival
xdotool key space
wait_for "the game-over screen" 5 screen_is game-over
box=$(bounds_of 009900)
echo "view client area on screen: $box (layout 320x420)"
(($(count 0 110 300 300 009900) == 300 * 300)) || fail "the board is still shown on the game-over screen"

xdotool key alt+g
xdotool key x
deadline=$(($(now_ms) + 5000))
while kill -0 "$app" 2>/dev/null; do
  (($(now_ms) > deadline)) && fail "Alt+G X did not end the program"
  sleep 0.05
done
wait "$app"
status=$?
((status == 0)) || fail "the program ended with status $status"
echo "real window: all checks passed"
