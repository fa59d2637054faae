#!/usr/bin/env bash
# The Windows build on a dense screen under Wine: at DPI dots per inch (144 unless given) the
# view must take DPI / 96 device pixels to a view pixel, every card outline of the first step
# screen must be one whole number of device pixels wide on all four sides, as wide as the view's
# outline scaled, and its texts must be set at the device's size: each line DPI / 96 times as large
# as on the desktop build's screen at one device pixel to a view pixel, for the same start second.
#
# Cases: prefix sets the dpi in the prefix before the start; moved starts at 96 dpi and tells the
# window at the title that it has moved to a screen of the dpi, as Windows does when it is dragged
# there (Wine gives all screens one dpi, so a small tool of the test's sends the message), then
# back to one of 96 dpi at the first step screen, which must then equal the desktop build's pixel
# for pixel. Exits 77 when the exe or a tool is missing.
set -uo pipefail

exe=${1:?usage: wine-dense.sh ZENKARO_EXE DESKTOP_SCREENS CASE [DPI]}
desktop_screens=${2:?usage: wine-dense.sh ZENKARO_EXE DESKTOP_SCREENS CASE [DPI]}
case=${3:?usage: wine-dense.sh ZENKARO_EXE DESKTOP_SCREENS CASE [DPI]}
dense=${4:-144}
second=1736899200
# The first step screen, with all nine cards and the texts above the board, after four presses.
first_step=04
caption="Vandrel - Zenkaro"

[[ -f $exe ]] || { echo "skipped: $exe is not built (./windows --build builds it)"; exit 77; }
for tool in faketime compare x86_64-w64-mingw32-g++; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/wine-session.sh"

# The window at 168 dpi is taller than the tests' usual screen.
ws_start_with_screens "$desktop_screens" "$second" -screen 0 1280x1024x24
if [[ $case == prefix ]]; then
  # Wine takes the screens' dots per inch from the user's desktop settings.
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dense" /f >/dev/null 2>&1 ||
    fail "could not set $dense dpi in the prefix"
  dpi=$dense
else
  x86_64-w64-mingw32-g++ -municode -O1 -s -static -o "$xs_work/send-dpi-change.exe" \
    "$(dirname "$0")/send-dpi-change.cpp" || fail "could not build send-dpi-change"
  dpi=96
fi

# The screens' checks read view pixels: each is looked up at the device pixel that holds its
# middle, and each rectangle as the device pixels that cover it.
device() { echo $(((2 * $1 + 1) * dpi / 192)); }
edge() { echo $((($1 * dpi + 48) / 96)); }
pixel() {
  convert "$xs_work/shot.png" -format "%[hex:p{$((ox + $(device "$1"))),$((oy + $(device "$2")))}]" info:
}
count() {
  local left top
  left=$(edge "$1") top=$(edge "$2")
  convert "$xs_work/shot.png" \
    -crop "$(($(edge $(($1 + $3))) - left))x$(($(edge $(($2 + $4))) - top))+$((ox + left))+$((oy + top))" \
    +repage txt:- | grep -ci "#$5 " || true
}

# Where the view's client area is, from the title picture's dark green or the green around the
# board, which reach its every edge: sets view, ox and oy.
view_found() {
  view=$(convert "$xs_work/shot.png" -fill black +opaque "${1:-#008000}" -format '%@' info: 2>/dev/null) &&
    [[ $view =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  ox=${BASH_REMATCH[3]} oy=${BASH_REMATCH[4]}
}
view_fills_device() { view_found "$@" && [[ $view == "$(edge 320)x$(edge 420)+"* ]]; }
# Tells the main window it is on a screen of that dpi now, and waits until it has handled that.
move_to_dpi() {
  wine "$xs_work/send-dpi-change.exe" "$caption" "$1" 2>>"$xs_work/stderr" ||
    fail "could not tell the window of a screen of $1 dpi"
  dpi=$1
}

ws_start_exe_at "$second" "$exe"
if [[ $case == moved ]]; then
  move_to_dpi "$dense"
  wait_for "the title picture to fill the view anew at $dense dpi" 20 view_fills_device
fi
view_found || fail "the title picture fills no rectangle"
echo "the title picture fills $view on the screen at $dpi dpi"
[[ $view == "$(edge 320)x$(edge 420)+"* ]] ||
  fail "the view is $view, not $(edge 320)x$(edge 420) device pixels: it was not drawn at $dpi dpi"

xdotool key space
wait_for "the move-rules screen" 20 screen_is rules
xdotool key space
wait_for "the choice screen" 20 screen_is choice
xdotool key space
wait_for "the reveal screen" 20 screen_is reveal
xdotool key space
wait_for "the first step screen" 20 screen_is first-step

convert "$xs_work/shot.png" -crop "$(edge 320)x$(edge 420)+$ox+$oy" +repage -compress none \
  "$xs_work/device.ppm" && convert "$xs_work/screen-$first_step.ppm" -compress none "$xs_work/view.ppm" ||
  fail "could not crop the view"
awk -v scale="$(echo "$dpi" | awk '{ print $1 / 96 }')" -f "$(dirname "$0")/dense-view.awk" \
  "$xs_work/device.ppm" "$xs_work/view.ppm" >"$xs_work/checked"
status=$?
cat "$xs_work/checked"
((status == 0)) || {
  cp "$xs_work/shot.png" "${ZENKARO_TEST_KEEP:-$xs_work}/wine-dense.png" 2>/dev/null
  fail "the first step screen at $dpi dpi: $(grep -c '^FAIL' "$xs_work/checked") checks failed"
}

if [[ $case == moved ]]; then
  move_to_dpi 96
  back_at_one() {
    view_fills_device "#009900" && convert "$xs_work/shot.png" -crop "320x420+$ox+$oy" +repage "$xs_work/back.png" &&
      [[ $(compare -metric AE "$xs_work/back.png" "$xs_work/screen-$first_step.ppm" null: 2>&1) == 0 ]]
  }
  wait_for "the first step screen at 96 dpi to equal the desktop build's" 20 back_at_one
  echo "back at 96 dpi the first step screen equals the desktop build's"
fi

xdotool key alt+F4
xs_wait_exit "Alt+F4 to end the program" 30
((xs_status == 0)) || fail "the program ended with status $xs_status"
echo "Wine at $dense dpi ($case): all checks passed"
