#!/usr/bin/env bash
# The Windows build on a dense screen under Wine: with the prefix set to 144 dots per inch, the
# view must take 1.5 device pixels to a view pixel, every card outline of the first step screen
# must be one whole number of device pixels wide on all four sides, and its texts must be set at
# the device's size: each line 1.5 times as large as on the desktop build's screen at one device
# pixel to a view pixel, for the same start second. Exits 77 when the exe or a tool is missing.
set -uo pipefail

exe=${1:?usage: wine-dense.sh ZENKARO_EXE DESKTOP_SCREENS}
desktop_screens=${2:?usage: wine-dense.sh ZENKARO_EXE DESKTOP_SCREENS}
dpi=144
second=1736899200
# The first step screen, with all nine cards and the texts above the board, after four presses.
first_step=04

[[ -f $exe ]] || { echo "skipped: $exe is not built (./windows --build builds it)"; exit 77; }
command -v faketime >/dev/null || { echo "skipped: faketime is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/wine-session.sh"

ws_start_with_screens "$desktop_screens" "$second"
# Wine takes the screens' dots per inch from the user's desktop settings.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
  fail "could not set $dpi dpi in the prefix"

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

ws_start_exe_at "$second" "$exe"
view=$(convert "$xs_work/shot.png" -fill black +opaque "#008000" -format '%@' info:)
echo "the title picture fills $view on the screen"
[[ $view == "$(edge 320)x$(edge 420)+$ox+$oy" ]] ||
  fail "the view is $view, not $(edge 320)x$(edge 420) device pixels: Wine did not scale it to $dpi dpi"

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

xdotool key alt+F4
xs_wait_exit "Alt+F4 to end the program" 30
echo "Wine at $dpi dpi: all checks passed"
