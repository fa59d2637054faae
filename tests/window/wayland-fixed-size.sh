#!/usr/bin/env bash
# Runs the program under weston's desktop shell, nested in a private Xvfb so that xdotool can click
# and type, and shows that its main window and About box offer no minimise or maximise box and
# live through a maximise: clicks where Qt's own decorations put those boxes ask the compositor
# for nothing, and weston's own shortcut for maximising the active window (Super+Shift+M) leaves
# each window at its size again, while the space bar still drives the performance and the close
# box ends the program. Exits 77 when weston or Qt's Wayland plugin is not installed.
set -uo pipefail
program=${1:?usage: wayland-fixed-size.sh PROGRAM}

command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
[[ $(dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null) == "install ok installed" ]] ||
  { echo "skipped: qt6-wayland is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
# A failure shows the compositor's last word on the windows, on the keyboard's and the pointer's
# focus and on the keys and buttons it passed on, and what the program took from its queue.
xs_on_fail() {
  grep -h -E 'xdg_|wl_keyboard@[0-9]*\.(enter|leave|key)\(|wl_pointer@[0-9]*\.(enter|leave|button)\(' \
    "$xs_work/weston.log" 2>/dev/null | tail -n 40 | sed 's/^/weston: /' >&2
  tail -n 10 "$xs_trace" 2>/dev/null | sed 's/^/trace: /' >&2
}

# weston's output fills the X screen, so screenshots of the X screen are the compositor's.
width=800 height=600 background=204060
# The X server repeats no held key within a run.
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -noreset -nolisten tcp -ardelay 600000 3>"$xs_work/display" 2>"$xs_work/xvfb.log" &
xs_pids+=($!)
poll "Xvfb" 30 test -s "$xs_work/display"
export DISPLAY=":$(head -n1 "$xs_work/display")"
export XDG_RUNTIME_DIR=$xs_work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# A plain background and no panel, so that the windows stand out in a screenshot; nothing moves
# or fades of its own accord.
cat >"$xs_work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff$background
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI
socket=wayland-zenkaro-test
# The proto scope logs every request and event, which the checks below read.
weston --backend=x11-backend.so --width=$width --height=$height --use-pixman --socket="$socket" \
  --config="$xs_work/weston.ini" --logger-scopes=log,proto --log="$xs_work/weston.log" \
  >"$xs_work/weston.out" 2>&1 &
xs_pids+=($!)
poll "weston's socket" 30 test -S "$XDG_RUNTIME_DIR/$socket"

env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
  WAYLAND_DISPLAY="$socket" ZENKARO_TRACE="$xs_trace" "$program" 2>"$xs_work/stderr" &
xs_app=$!
xs_pids+=($xs_app)
running() { kill -0 "$xs_app" 2>/dev/null || fail "the program ended; $1"; }
shown() { running "it never showed its title picture" && xs_title_shown; }
wait_for "the title picture" 60 shown

log() { cat "$xs_work/weston.log"; }
# The program's client, and the toplevel with a caption, as the compositor's log names them.
client=$(log | grep -o 'client [0-9a-fx]* rq xdg_toplevel@[0-9]*\.set_title("Vandrel - Zenkaro")' | head -n1 | cut -d' ' -f2)
toplevel_of() { log | grep -o "client $client rq xdg_toplevel@[0-9]*\.set_title(\"$1\")" | tail -n1 | sed 's/.* rq //; s/\.set_title.*//'; }
main_toplevel=$(toplevel_of "Vandrel - Zenkaro")
requests() { log | grep -c "client $client rq $1" || true; }
# The window geometry the toplevel's surface gave last.
geometry_of() {
  local surface
  surface=$(log | grep -o "client $client rq xdg_surface@[0-9]*\.get_toplevel(new id $1)" | sed 's/.* rq //; s/\.get_toplevel.*//')
  log | grep -o "client $client rq $surface\.set_window_geometry([0-9, ]*)" | tail -n1 | sed 's/.*(\(.*\))/\1/'
}

# weston follows the X pointer by its motions, and stops it at the output's edges: a move to a far
# corner and back puts both at the top-left corner, and moves from there go where they are sent.
xdotool mousemove 0 0 mousemove $((width - 1)) $((height - 1)) mousemove 0 0
# The window, in a screenshot whose corner under the pointer is painted over with the background.
bounds() {
  convert "$xs_work/shot.png" -fill "#$background" -draw 'rectangle 0,0 31,31' -format '%@' info:
}
# A click, once the program has been told of the button's release.
released() { log | grep -c "client $client ev wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 0)"; }
click() {
  local before
  before=$(released)
  xdotool mousemove "$1" "$2" click 1 mousemove 0 0
  poll "the click at $1,$2 to reach the program" 30 released_more "$before"
}
# Counted afresh at each look of the poll.
released_more() { (($(released) > $1)); }
# Qt's decorations draw the maximise box 39 pixels left of the window's right edge and the minimise
# box 63, both 15 pixels below its top; clicks go to both places of the window in the box.
click_box_places() {
  [[ $1 =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no window found in the screenshot: '$1'"
  local right=$((BASH_REMATCH[3] + BASH_REMATCH[1])) top=${BASH_REMATCH[4]}
  click $((right - 39)) $((top + 15))
  running "after a click where a maximise box would be"
  click $((right - 63)) $((top + 15))
  running "after a click where a minimise box would be"
}
# Asks weston to maximise the active window, and waits until the window has asked to be normal
# again and given its own size back.
maximise() {
  local toplevel=$1 size=$2 asked
  asked=$(requests "$toplevel.unset_maximized")
  xdotool key super+shift+m
  back() { running "after weston maximised it" && (($(requests "$toplevel.unset_maximized") > asked)) && [[ $(geometry_of "$toplevel") == "$size" ]]; }
  poll "the window to come back from weston's maximise" 30 back
}

# The window's box and where its view is, from a fresh screenshot with the pointer in the corner.
corner_of() { [[ $1 =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"; }
main_size=$(geometry_of "$main_toplevel")
[[ -n $main_size ]] || fail "the main window gave no geometry"
# The screenshot shows the main window alone, at the size it gave, once weston has drawn the
# pointer in its corner.
alone() {
  local size=${main_size#0, 0, }
  [[ $(bounds) =~ ^${size/, /x}\+ ]]
}
wait_for "the main window alone on the screen" 30 alone
main_box=$(bounds)
read -r main_x main_y <<<"$(corner_of "$main_box")"
# The caption's colour while the window is active.
active_colour=$(convert "$xs_work/shot.png" -format "%[hex:p{$((main_x + 2)),$((main_y + 2))}]" info:)
main_active() { [[ $(pixel $((main_x - ox + 2)) $((main_y - oy + 2))) == "$active_colour" ]]; }

click_box_places "$main_box"
xs_press
wait_for "the rules screen" 60 screen_is rules

# The About box, opened from the menu; its caption is then the one in the active colour. The keys
# are held until the menu is up, as a person holds them: weston grants the menu's popup only for
# the newest key event, and Qt asks with the newest one it has seen, which a quick release may
# already be.
popups=$(requests 'xdg_surface@[0-9]*\.get_popup')
xdotool keydown alt+h
popups_more() { (($(requests 'xdg_surface@[0-9]*\.get_popup') > $1)); }
poll "the help menu" 30 popups_more "$popups"
xdotool keyup alt+h
xdotool key a
# The bounds of what is drawn in the active caption's colour.
active_box() { convert "$xs_work/shot.png" -fill black +opaque "#$active_colour" -format '%@' info: 2>/dev/null; }
about_up() {
  running "before the About box opened" && ! main_active && [[ -n $(toplevel_of "关于 Zenkaro") ]] || return 1
  about_size=$(geometry_of "$(toplevel_of "关于 Zenkaro")")
  about_width=$(cut -d, -f3 <<<"$about_size" | tr -d ' ')
  # Its caption spans the whole box.
  [[ $(active_box) =~ ^${about_width}x ]]
}
wait_for "the About box" 30 about_up
about_toplevel=$(toplevel_of "关于 Zenkaro")
about_box=$(active_box)
click_box_places "$about_box"
maximise "$about_toplevel" "$about_size"
xdotool key Return
about_gone() { running "before the About box closed" && (($(requests "$about_toplevel.destroy") > 0)); }
poll "the About box to close" 30 about_gone

# The main window again, active after a click on its caption, maximised by weston in turn.
click $((main_x + 100)) $((main_y + 10))
wait_for "the main window to be active" 30 main_active
maximise "$main_toplevel" "$main_size"
wait_for "the main window at its size again" 30 alone
read -r now_x now_y <<<"$(corner_of "$(bounds)")"
ox=$((ox + now_x - main_x)) oy=$((oy + now_y - main_y)) main_x=$now_x main_y=$now_y
xs_press
wait_for "the choice screen after both maximises" 60 screen_is choice

maximised=$(requests 'xdg_toplevel@[0-9]*\.set_maximized')
minimised=$(requests 'xdg_toplevel@[0-9]*\.set_minimized')
((maximised == 0 && minimised == 0)) ||
  fail "the program asked to be maximised $maximised times and minimised $minimised times"

# The close box asks the main window to close, as the Exit command does, and the program ends
# within seconds with status 0.
closed() { grep -q ' done close$' "$xs_trace"; }
click $((main_x + ${main_box%%x*} - 12)) $((main_y + 12))
poll "the main window to take the close box's request" 30 closed
xs_wait_exit "the program to end after its close box" 20
((xs_status == 0)) || fail "the program ended with status $xs_status after its close box"
echo "wayland: no minimise or maximise box on the main window or the About box; both came back" \
  "from weston's maximise at $main_size and $about_size, and the close box closed the main window"
