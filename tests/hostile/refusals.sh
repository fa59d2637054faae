#!/usr/bin/env bash
# Starts the program where a run cannot go on: a frame buffer with no screen, a scale factor no
# window can be drawn at, too few file descriptors, an X server that refuses the connection, one
# that takes it and never answers, and one whose screen has 8 bits. Each time the program must
# end with status 1 and one line on stderr that says what is wrong, not crash, hang or show a
# window that stays black.
set -uo pipefail
program=${1:?usage: refusals.sh PROGRAM CASE}
case_name=${2:?usage: refusals.sh PROGRAM CASE}
source "$(dirname "$0")/../support/processes.sh"
mkdir -m 0700 "$xs_work/runtime"

# An X server of the test's own, with further options for Xvfb; sets DISPLAY.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }
  Xvfb -displayfd 3 -noreset -nolisten tcp "$@" 3>"$xs_work/display" 2>"$xs_work/xvfb.log" &
  xvfb=$!
  xs_pids+=($xvfb)
  poll "Xvfb to start" 30 test -s "$xs_work/display"
  export DISPLAY=":$(head -n1 "$xs_work/display")"
}

# What the program is started through.
launcher=()

# Runs the program with the environment given and checks its end: status 1 and one line,
# beginning with the command's name and matching the extended regular expression.
expect_refusal() {
  local expected=$1
  shift
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
    -u ZENKARO_TRACE XDG_RUNTIME_DIR="$xs_work/runtime" "$@" \
    timeout 60 "${launcher[@]}" "$program" >/dev/null 2>"$xs_work/stderr"
  local status=$? lines line
  lines=$(wc -l <"$xs_work/stderr")
  line=$(head -n1 "$xs_work/stderr")
  if ((status != 1 || lines != 1)) || [[ $line != zenkaro:* ]] || ! grep -Eq -- "$expected" <<<"$line"; then
    fail "$case_name: status $status and $lines lines on stderr, not 1 and one line matching '$expected'"
  fi
  echo "$case_name: status 1, stderr: $line"
}

case $case_name in
  no-screen)
    # No /dev/fb0 here, or one the test cannot be sure of: a device that does not exist.
    unset DISPLAY
    expect_refusal "'linuxfb' has no screen" QT_QPA_PLATFORM=linuxfb:fb=/dev/zenkaro-no-fb ;;
  no-screen-after-x)
    unset DISPLAY
    expect_refusal "'linuxfb' has no screen" "QT_QPA_PLATFORM=xcb;linuxfb:fb=/dev/zenkaro-no-fb" ;;
  scale-zero | scale-nan | scale-inf | scale-negative)
    start_xvfb -screen 0 1024x768x24
    declare -A factor=([scale-zero]=0 [scale-nan]=nan [scale-inf]=inf [scale-negative]=-1)
    expect_refusal "QT_SCALE_FACTOR is '${factor[$case_name]}'" QT_QPA_PLATFORM=xcb \
      QT_SCALE_FACTOR="${factor[$case_name]}" ;;
  screen-scale-zero)
    start_xvfb -screen 0 1024x768x24
    expect_refusal "QT_SCREEN_SCALE_FACTORS is 'screen0=0'" QT_QPA_PLATFORM=xcb \
      QT_SCREEN_SCALE_FACTORS=screen0=0 ;;
  descriptors-5 | descriptors-6 | descriptors-7)
    start_xvfb -screen 0 1024x768x24
    # Both limits, as 'ulimit -n' sets them, so the program cannot raise its own.
    launcher=(bash -c 'ulimit -n "$1" && shift && exec "$@"' limit "${case_name#descriptors-}")
    expect_refusal "too few file descriptors.*ulimit -n" QT_QPA_PLATFORM=xcb ;;
  refused)
    command -v xauth >/dev/null || { echo "skipped: xauth is not installed"; exit 77; }
    # A server that lets in only those holding its cookie, and a program that holds none.
    touch "$xs_work/authority"
    xauth -f "$xs_work/authority" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
    start_xvfb -screen 0 1024x768x24 -auth "$xs_work/authority"
    # Once with X the only window system tried, once with it named among others.
    expect_refusal "refused the connection.*Authorization.*XAUTHORITY" XAUTHORITY="$xs_work/none"
    expect_refusal "refused the connection.*Authorization.*XAUTHORITY" "QT_QPA_PLATFORM=xcb;wayland" \
      XAUTHORITY="$xs_work/none" ;;
  silent)
    start_xvfb -screen 0 1024x768x24
    # A stopped server still takes connections, in the kernel, and never answers them.
    kill -STOP "$xvfb"
    expect_refusal "did not answer within [0-9]+ seconds" QT_QPA_PLATFORM=xcb
    kill -CONT "$xvfb" ;;
  depth-8)
    start_xvfb -screen 0 1024x768x8
    expect_refusal "8 bits" QT_QPA_PLATFORM=xcb ;;
  *) fail "unknown case $case_name" ;;
esac
