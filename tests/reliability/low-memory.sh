#!/usr/bin/env bash
# The program short of memory never hangs. Under a limit on the address space lower than a run
# needs it says so at once, before a window, and exits 1. Under each higher limit it either shows
# its title picture and closes with Alt+F4, or says that it lacks memory and exits 1 at once. With
# a thread stack larger than the whole address space no thread can be started at all, and it must
# say so. Exits 77 when a display tool is missing.
set -uo pipefail

program=${1:?usage: low-memory.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"
command -v dbus-daemon >/dev/null || { echo "skipped: dbus-daemon is not installed"; exit 77; }

# When a run does not end, what the window manager made of its window, and whether a change on
# the display, which wakes the window manager, lets it go on.
xs_on_fail() {
  kill -0 "$xs_app" 2>/dev/null || return
  local w
  for w in $(xdotool search --name '^Vandrel - Zenkaro$' 2>/dev/null); do
    echo "window $w: $(xwininfo -id "$w" | grep -o 'Map State: .*'), $(xprop -id "$w" WM_STATE | head -n2 | tr -s '\n\t ' ' ')" >&2
  done
  echo "$(xprop -root _NET_ACTIVE_WINDOW); $(xprop -root _NET_CLIENT_LIST)" >&2
  xprop -root -f ZENKARO_TEST_WAKE 32c -set ZENKARO_TEST_WAKE 2
  local deadline=$(($(now_ms) + 5000))
  until xs_exited || (($(now_ms) > deadline)); do sleep 0.02; done
  if xs_exited; then
    echo "the program ended once the window manager was woken" >&2
  else
    echo "the program still runs after the window manager was woken" >&2
  fi
}

xs_start_display
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" \
  --print-address=3 3>"$xs_work/session-bus" 2>/dev/null &
xs_pids+=($!)
poll "the session bus" 30 test -s "$xs_work/session-bus"
session_bus=$(head -n1 "$xs_work/session-bus")

title_or_end() {
  xs_exited && return 0
  xs_shot
  xs_title_shown 2>/dev/null
}

# name, address-space limit in KiB, stack limit in KiB, session bus address or "none", and what
# may come of it: "works-or-refuses", "refuses" (for lack of memory at any point) or
# "refuses-at-once" (for a limit lower than a run needs, before any window).
check() {
  local name=$1 memory=$2 stack=$3 bus=$4 allowed=$5
  (
    ulimit -v "$memory" -s "$stack"
    if [[ $bus == none ]]; then unset DBUS_SESSION_BUS_ADDRESS; else export DBUS_SESSION_BUS_ADDRESS=$bus; fi
    exec "$program"
  ) 2>"$xs_work/stderr" &
  xs_app=$!
  xs_pids+=($xs_app)
  poll "$name: the title picture or the program's end" 60 title_or_end
  if xs_exited; then
    wait "$xs_app"
    local status=$?
    ((status == 1)) && grep -q '^zenkaro: not enough memory' "$xs_work/stderr" ||
      fail "$name: ended with status $status and without saying it lacks memory"
    if [[ $allowed == refuses-at-once ]]; then
      grep -q "^zenkaro: not enough memory: the address space is limited to $((memory / 1024)) MiB and a run needs 256 MiB .* raise it with 'ulimit -v 262144'$" "$xs_work/stderr" ||
        fail "$name: did not refuse the limit itself: $(head -n1 "$xs_work/stderr")"
    fi
    echo "$name: said it lacks memory and exited 1: $(head -n1 "$xs_work/stderr")"
    return
  fi
  [[ $allowed == works-or-refuses ]] || fail "$name: started although it should have refused"
  wid=$(xdotool search --onlyvisible --name '^Vandrel - Zenkaro$' | head -n1)
  poll "$name: the main window to be active" 30 xs_window_active
  xdotool key alt+F4
  xs_wait_exit "$name: Alt+F4 to end the program" 30
  ((xs_status == 0)) || fail "$name: ended with status $xs_status after Alt+F4"
  echo "$name: worked"
}

# Below what a run needs, the libraries under Qt would meet allocations they cannot survive:
# every such limit is refused, whether the session bus is there or not. Above it, where the
# memory runs out depends on the limit: a thread, the first image, or nothing at all.
check "100000 KiB without a session bus" 100000 8192 none refuses-at-once
for memory in $(seq 100000 12000 256000) 262143; do
  check "$memory KiB with a session bus" "$memory" 8192 "$session_bus" refuses-at-once
done
for memory in 262144 $(seq 268000 12000 340000); do
  check "$memory KiB with a session bus" "$memory" 8192 "$session_bus" works-or-refuses
done
check "thread stacks larger than memory" 400000 1000000 "$session_bus" refuses
