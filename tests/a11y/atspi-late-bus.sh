#!/usr/bin/env bash
# The start heard on the accessibility bus when the session bus tells the program late where that
# bus is, as a loaded machine can: Qt's bridge comes up only after the window is active and the
# view has the focus, and assistive technology must still hear of both. The accessibility bus's
# own launcher runs on a second session bus; on the program's, a stand-in answers GetAddress 1.5 s
# late. Exits 77 when a tool is missing.
set -uo pipefail

program=${1:?usage: atspi-late-bus.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/a11y-session.sh"
/usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
  { echo "skipped: python3-gi is not installed"; exit 77; }

xs_on_fail() { cut -c1-300 "$xs_work/events" | sed 's/^/event: /' >&2; }

xs_start_display
# The real launcher and its accessibility bus, named on the display, on a session bus that the
# program never sees.
a11y_start_buses --a11y=1
program_bus=$DBUS_SESSION_BUS_ADDRESS
launcher=${xs_pids[-1]}
kill "$launcher"
wait "$launcher" 2>/dev/null
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" \
  --print-address=3 3>"$xs_work/launcher-bus" 2>>"$xs_work/session-bus.log" &
xs_pids+=($!)
launcher_bus=$(a11y_wait_line "the launcher's session bus" "$xs_work/launcher-bus" 30)
xprop -root -remove AT_SPI_BUS
DBUS_SESSION_BUS_ADDRESS=$launcher_bus /usr/libexec/at-spi-bus-launcher --launch-immediately \
  --a11y=1 >"$xs_work/launcher.log" 2>&1 &
xs_pids+=($!)
poll "the accessibility bus" 30 a11y_bus_named
address=$(xprop -root AT_SPI_BUS | sed -n 's/^AT_SPI_BUS(STRING) = "\(.*\)"$/\1/p')
[[ -n $address ]] || fail "the accessibility bus has no address on the display"
DBUS_SESSION_BUS_ADDRESS=$program_bus /usr/bin/python3 -B "$a11y_dir/late-bus-address.py" \
  "$address" 1500 >"$xs_work/stand-in" 2>&1 &
xs_pids+=($!)
poll "the stand-in launcher" 30 grep -q '^ready$' "$xs_work/stand-in"

/usr/bin/python3 -B "$a11y_dir/atspi-recorder.py" "Vandrel - Zenkaro" >"$xs_work/events" 2>"$xs_work/recorder.log" &
xs_pids+=($!)
poll "the event recorder" 60 grep -q '"ready"' "$xs_work/events"

activated() { grep -q '"type": "window:activate", "source": {"role": "frame", "name": "Vandrel - Zenkaro"' "$xs_work/events"; }
focus_on_view() { grep -q '"type": "object:state-changed:focused", "source": {"role": "filler", "name": "车厢魔术".*"detail1": 1' "$xs_work/events"; }

xs_start_program "$program"
poll "the main window's activation to be heard" 30 activated
poll "the view's focus to be heard" 30 focus_on_view
kill "$xs_app" 2>/dev/null
echo "the active window and the focus were heard after the bridge came up"
