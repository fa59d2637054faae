#!/usr/bin/env bash
# Starts the program where no window system can be reached: each time it must say so in one line
# on stderr that names what it tried and how to choose another, and end with status 1 (not abort).
set -uo pipefail
program=${1:?usage: dead-display.sh PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private runtime folder with no compositor socket in it.
mkdir -m 0700 "$work/runtime"

# A display number with no server socket behind it.
n=917
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done

failures=0
# One case: its name, the words its line must contain (an extended regular expression), then the
# environment it runs in, on top of one with no window system named at all.
try() {
  local name=$1 expected=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$work/runtime" "$@" timeout 20 "$program" >"$work/stdout" 2>"$work/stderr"
  local status=$?
  local lines
  lines=$(wc -l <"$work/stderr")
  local line
  line=$(head -n1 "$work/stderr")
  if ((status != 1 || lines != 1)) || [[ $line != zenkaro:* ]] || ! grep -Eq "$expected" <<<"$line"; then
    echo "FAIL $name: status $status, $lines lines on stderr (want 1 and one 'zenkaro:' line matching '$expected'):" >&2
    sed 's/^/  /' "$work/stderr" >&2
    failures=$((failures + 1))
    return
  fi
  echo "$name: status 1, stderr: $line"
}

try dead-x "display ':$n'.*DISPLAY" DISPLAY=":$n"
try nothing-named "DISPLAY.*WAYLAND_DISPLAY"
try unknown-platform "'bogus'.*QT_QPA_PLATFORM" QT_QPA_PLATFORM=bogus
try wayland-without-compositor "Wayland.*'wayland-0'.*QT_QPA_PLATFORM" QT_QPA_PLATFORM=wayland
try wayland-wrong-name "Wayland.*'wrong'.*QT_QPA_PLATFORM" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wrong
try wrong-compositor-and-no-x "Wayland.*'wrong'.*DISPLAY" WAYLAND_DISPLAY=wrong
try wrong-compositor-and-dead-x "Wayland.*'wrong'.*':$n'" WAYLAND_DISPLAY=wrong DISPLAY=":$n"
try both-named-neither-answers "Wayland.*':$n'" QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=wrong DISPLAY=":$n"
((failures == 0)) || exit 1
