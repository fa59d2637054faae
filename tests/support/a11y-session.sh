# For the accessibility tests: a private session bus and accessibility bus on the virtual display,
# a throwaway home, and Orca writing what it would say to its debug file.
#
# Source it after x-session.sh and call a11y_start_buses after xs_start_display. Everything it
# starts is stopped by process id with the display. Nothing of the user's own session, settings
# or home is read or touched: the buses, the home, the configuration and the settings backend
# are all the test's own.

for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is not installed"; exit 77; }

a11y_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../a11y" && pwd)

# Waits until the file has a first line, or fails after the deadline in seconds.
a11y_wait_line() {
  poll "$1" "$3" test -s "$2"
  head -n1 "$2"
}

a11y_start_buses() {
  export HOME=$xs_work/home XDG_CONFIG_HOME=$xs_work/config XDG_DATA_HOME=$xs_work/data
  export XDG_CACHE_HOME=$xs_work/cache XDG_STATE_HOME=$xs_work/state
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
  # Settings live in memory, so no settings service is started on the bus and nothing is saved.
  export GSETTINGS_BACKEND=memory
  unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE QT_ACCESSIBILITY

  dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" \
    --print-address=3 3>"$xs_work/session-bus" 2>"$xs_work/session-bus.log" &
  xs_pids+=($!)
  DBUS_SESSION_BUS_ADDRESS=$(a11y_wait_line "the session bus" "$xs_work/session-bus" 30)
  export DBUS_SESSION_BUS_ADDRESS

  # The launcher owns org.a11y.Bus on the session bus, starts the accessibility bus and names it
  # on the display's root window, as a desktop session does.
  /usr/libexec/at-spi-bus-launcher --launch-immediately "$@" >"$xs_work/launcher.log" 2>&1 &
  xs_pids+=($!)
  poll "the accessibility bus" 30 a11y_bus_named
}
a11y_bus_named() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'; }

# Turns the accessibility of applications on, as Orca does when it starts.
a11y_enable() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "could not turn accessibility on"
}

# Starts Orca with a settings folder of its own and waits until it listens. Its debug file is
# $xs_work/orca.log; the customisation makes Orca write every line at once, so the test can wait
# for what it says. Speech Dispatcher is never started: Orca logs what it would speak without it.
a11y_start_orca() {
  command -v orca >/dev/null || { echo "skipped: orca is not installed"; exit 77; }
  # Orca refuses to start beside another Orca of the same user, so the checkouts of one machine
  # take turns: the lock is held until this script ends, after its Orca has stopped. Orca itself
  # does not inherit it, so nothing it leaves behind can hold it.
  exec {a11y_orca_lock}>"${TMPDIR:-/tmp}/zenkaro-orca-$(id -u).lock"
  flock "$a11y_orca_lock"
  pgrep -u "$(id -u)" -x orca >/dev/null && fail "another Orca is running for this user"
  mkdir -p "$xs_work/orca"
  printf '%s\n' 'import orca.debug' 'if orca.debug.debugFile:' \
    '    orca.debug.debugFile.reconfigure(line_buffering=True)' >"$xs_work/orca/orca-customizations.py"
  SPEECHD_CMD=/bin/false LC_ALL=C.UTF-8 LANGUAGE= \
    orca --debug-file="$xs_work/orca.log" --user-prefs="$xs_work/orca" >"$xs_work/orca.out" 2>&1 \
    {a11y_orca_lock}>&- &
  a11y_orca=$!
  xs_pids+=($a11y_orca)
  poll "Orca to start" 60 a11y_orca_ready
}
a11y_orca_ready() {
  kill -0 "$a11y_orca" 2>/dev/null || fail "Orca ended: $(tail -n3 "$xs_work/orca.out")"
  grep -q 'ORCA: Startup complete notification made' "$xs_work/orca.log" 2>/dev/null
}

# Stops Orca by its process id and waits until it has written its last lines.
a11y_stop_orca() {
  kill "$a11y_orca" 2>/dev/null
  poll "Orca to stop" 30 a11y_orca_gone
  wait "$a11y_orca" 2>/dev/null
}
# For a script's failure report: what Orca last heard and did, and, while it still runs, where
# each of its threads is in its Python code, which Orca writes to its debug file when it aborts.
a11y_show_orca() {
  if ! a11y_orca_gone; then
    kill -ABRT "$a11y_orca" 2>/dev/null
    local deadline=$(($(now_ms) + 10000))
    until a11y_orca_gone || (($(now_ms) > deadline)); do sleep 0.02; done
  fi
  tail -n 40 "$xs_work/orca.log" | cut -c1-200 | sed 's/^/orca: /' >&2
  # The events Orca dropped without presenting them, with the reason it gave, and its errors.
  grep -B2 -E 'ERROR: |Ignoring (defunct|iconified|event due to empty)|flood|DELUGE' "$xs_work/orca.log" |
    grep -E 'EVENT MANAGER: |ERROR: ' | tail -n 30 | cut -c1-200 | sed 's/^/orca dropped: /' >&2
}
a11y_orca_gone() { ! kill -0 "$a11y_orca" 2>/dev/null; }

# How many times Orca has said the given text so far, as a whole utterance or its first line.
a11y_said_count() {
  grep -c -F "SPEECH OUTPUT: '$1" "$xs_work/orca.log" 2>/dev/null || true
}
