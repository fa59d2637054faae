#!/usr/bin/env bash
# Runs the program on weston's headless Wayland backend and reads, in the compositor's own log of
# the requests it received, the app_id that the main window gives: it must be the desktop entry's
# name. Exits 77 when weston or Qt's Wayland plugin is not installed.
set -uo pipefail
program=${1:?usage: wayland-app-id.sh PROGRAM DESKTOP_ENTRY}
entry=${2:?usage: wayland-app-id.sh PROGRAM DESKTOP_ENTRY}
app_id=$(basename "$entry" .desktop)

command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
[[ $(dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null) == "install ok installed" ]] ||
  { echo "skipped: qt6-wayland is not installed"; exit 77; }

source "$(dirname "$0")/../support/processes.sh"
# A failure also shows what the compositor was asked of the program's toplevels.
xs_on_fail() { grep -h 'xdg_toplevel@[0-9]*\.set_' "$xs_work/weston.log" 2>/dev/null | sed 's/^/weston: /' >&2; }

export XDG_RUNTIME_DIR=$xs_work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=wayland-zenkaro-test
# The kiosk shell starts no helper client of its own; the proto scope logs every request.
weston --backend=headless-backend.so --shell=kiosk-shell.so --socket="$socket" \
  --logger-scopes=log,proto --log="$xs_work/weston.log" >"$xs_work/weston.out" 2>&1 &
xs_pids+=($!)
poll "weston's socket" 30 test -S "$XDG_RUNTIME_DIR/$socket"

# No X display, so the program can only show its window on Wayland.
env -u DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u ZENKARO_TRACE \
  WAYLAND_DISPLAY="$socket" "$program" >/dev/null 2>"$xs_work/stderr" &
program_pid=$!
xs_pids+=($program_pid)

# The toplevel that carries the main window's caption, as "client 0x… rq xdg_toplevel@N".
toplevel() {
  grep -o 'client [0-9a-fx]* rq xdg_toplevel@[0-9]*\.set_title("Vandrel - Zenkaro")' "$xs_work/weston.log" |
    head -n1 | sed 's/\.set_title.*//'
}
# The app_id given on that same toplevel.
app_id_given() {
  local window
  window=$(toplevel)
  [[ -n $window ]] || return 1
  grep -F "$window.set_app_id(" "$xs_work/weston.log" | head -n1 | sed 's/.*set_app_id("\(.*\)").*/\1/'
}
running() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended before it showed its window"; }
has_app_id() { running && [[ -n $(app_id_given) ]]; }
poll "the main window's app_id" 60 has_app_id

given=$(app_id_given)
[[ $given == "$app_id" ]] || fail "the main window's app_id is '$given', not '$app_id'"
echo "wayland: the main window 'Vandrel - Zenkaro' has app_id $given"
