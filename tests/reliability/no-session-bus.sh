#!/usr/bin/env bash
# The program and the session bus. With no bus (no address named, none in the runtime folder) on a
# machine that has dbus-launch, it starts no bus of its own, starts no other program, connects to
# nothing but the display, says nothing about it and still plays. With the standard bus socket in
# the runtime folder and no address named, it does connect to that bus, as its accessibility needs.
# Exits 77 when a tool is missing.
set -uo pipefail

program=${1:?usage: no-session-bus.sh PROGRAM}
for tool in strace dbus-launch dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../support/x-session.sh"

xs_start_display
export HOME=$xs_work/home
mkdir "$HOME"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# No bus at all, with the program traced: every program it starts and every socket it connects to.
xs_start_program strace -f -qq -e trace=execve,connect -e signal=none -o "$xs_work/calls" "$program"
xdotool key space
wait_for "the move-rules screen" 30 screen_is rules
# A program started at the start is in the trace by now; strace would wait for a bus it started.
started=$(grep 'execve(' "$xs_work/calls" | grep -v -F "execve(\"$program\"")
[[ -z $started ]] || fail "the program started other programs:"$'\n'"$started"
xdotool key alt+F4
xs_wait_exit "Alt+F4 to end the program" 30
((xs_status == 0)) || fail "the program ended with status $xs_status"
[[ -s $xs_work/stderr ]] && fail "the program said something without a bus: $(head -n3 "$xs_work/stderr")"
# The display's socket is the only one, named or abstract.
connected=$(grep 'connect(' "$xs_work/calls" | grep -v 'sun_path=@\?"/tmp/.X11-unix/X[0-9]*"')
[[ -z $connected ]] || fail "the program connected to more than the display:"$'\n'"$connected"
[[ -e $HOME/.dbus ]] && fail "a session bus was started for the program: $HOME/.dbus exists"
echo "without a session bus: no bus started, no other program, nothing said"

# The standard per-user bus in the runtime folder, found without an address.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
  2>"$xs_work/bus.log" &
xs_pids+=($!)
poll "the bus socket in the runtime folder" 30 test -S "$XDG_RUNTIME_DIR/bus"
xs_start_program "$program"
bus_call() {
  dbus-send --bus="unix:path=$XDG_RUNTIME_DIR/bus" --print-reply=literal --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus "org.freedesktop.DBus.$@" 2>/dev/null
}
program_on_bus() {
  local name
  for name in $(bus_call ListNames | tr -s ' ' '\n' | grep '^:'); do
    [[ $(bus_call GetConnectionUnixProcessID "string:$name" | awk '{ print $2 }') == "$xs_app" ]] && return 0
  done
  return 1
}
poll "the program to connect to the bus in the runtime folder" 30 program_on_bus
xdotool key alt+F4
xs_wait_exit "Alt+F4 to end the program" 30
((xs_status == 0)) || fail "the program ended with status $xs_status on the bus"
echo "with the bus in the runtime folder: the program connected to it"
