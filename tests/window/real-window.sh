#!/usr/bin/env bash
# Runs the program in a real window on a virtual display with a window manager and works it as a
# person would, with the keyboard only: the whole performance, the About box, a resize attempt
# and the Exit command. Prints what it measured. Exits 77 when the display tools are missing.
set -uo pipefail

program=${1:?usage: real-window.sh PROGRAM}
root=$(cd "$(dirname "$0")/../.." && pwd)
title_picture=$root/res/TitlePicture.bmp
desktop_entry=$root/res/io.github.vandrel.Zenkaro.desktop

command -v compare >/dev/null || { echo "skipped: compare is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
xs_start_display

# The bounding box, WxH+X+Y in screen coordinates, of the pixels of one colour.
bounds_of() { convert "$xs_work/shot.png" -fill black +opaque "#$1" -format '%@' info:; }

started=$(now_ms)
xs_start_program env ZENKARO_TRACE="$xs_trace" "$program"
echo "time from start to the title on screen: $(($(now_ms) - started)) ms"
convert "$xs_work/shot.png" -crop "320x420+$ox+$oy" +repage "$xs_work/title.png"
convert "$title_picture" +repage "$xs_work/expected.png"
differing=$(compare -metric AE "$xs_work/title.png" "$xs_work/expected.png" null: 2>&1) || true
[[ $differing == 0 ]] || fail "the title screen differs from the title picture in $differing pixels"

[[ $(xdotool getwindowname "$wid") == "Vandrel - Zenkaro" ]] || fail "the caption is not 'Vandrel - Zenkaro'"

# The desktop ties the window to its launcher by the class in WM_CLASS: it is the desktop
# entry's file name and its StartupWMClass.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ $entry_class == "$(basename "$desktop_entry" .desktop)" ]] ||
  fail "the desktop entry's StartupWMClass '$entry_class' is not its file name"
wm_class=$(xprop -id "$wid" WM_CLASS)
[[ $wm_class == "WM_CLASS(STRING) = \"zenkaro\", \"$entry_class\"" ]] ||
  fail "the window's class does not name the desktop entry: $wm_class"
echo "X11 window class: ${wm_class#*= }"

# The window manager answers configure requests in order, so once a move asked for after the
# resize has been made, the resize has been answered too. The view's origin is found again where
# the window now stands.
geometry_before=$(xdotool getwindowgeometry "$wid" | grep Geometry)
position_before=$(xdotool getwindowgeometry "$wid" | grep Position)
[[ $position_before =~ Position:\ ([0-9]+),([0-9]+) ]] || fail "no position in '$position_before'"
xdotool windowsize "$wid" 640 720
xdotool windowmove "$wid" $((BASH_REMATCH[1] + 24)) "${BASH_REMATCH[2]}"
window_moved() { [[ $(xdotool getwindowgeometry "$wid" | grep Position) != "$position_before" ]]; }
poll "the window manager to move the window" 30 window_moved
[[ $(xdotool getwindowgeometry "$wid" | grep Geometry) == "$geometry_before" ]] || fail "the window could be resized"
wait_for "the title picture where the window now stands" 30 xs_title_shown

# No click: the view has the keyboard focus from the start.
xdotool key space
wait_for "the move-rules screen" 5 screen_is rules

# While the About box is open the main window takes no keys; Escape closes the box and the next
# space works at once.
xdotool key alt+h
xdotool key a
poll "the About box" 5 about_open
poll "the About box to have the keyboard" 30 about_active
# The space presses the box's one button and closes it. A key the view ignores, typed once the
# main window has the keyboard again, is then the first character the view takes: the space
# never reached it.
taken_before=$(xs_chars_taken)
xdotool key space
poll "the space to close the About box" 30 about_closed
poll "the main window to have the keyboard again" 30 xs_window_active
xdotool key q
view_took_one() { (($(xs_chars_taken) > taken_before)); }
poll "the view to take the key after the About box" 30 view_took_one
(($(xs_chars_taken) == taken_before + 1)) || fail "a key reached the main window while the About box was open"
xs_shot
screen_is rules || fail "the screen changed while the About box was open"
xdotool key alt+h
xdotool key a
poll "the About box a second time" 5 about_open
xs_about_close
xs_shot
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
xs_wait_exit "Alt+G X to end the program" 5
((xs_status == 0)) || fail "the program ended with status $xs_status"
echo "real window: all checks passed"
