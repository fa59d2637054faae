#!/usr/bin/env bash
# The program's lines on the terminal: written in the locale's encoding and read back from it, never
# held up by a standard error that nobody reads, and Qt's held start-up messages and the font
# warning as they should be.
set -uo pipefail
program=${1:?usage: terminal.sh PROGRAM CASE [LOCALES]}
case_name=${2:?usage: terminal.sh PROGRAM CASE [LOCALES]}
# The folder that gb18030-locale.sh built the GB18030 locale in, for the cases that run in it.
locales=${3:-}
source "$(dirname "$0")/../support/processes.sh"
mkdir -m 0700 "$xs_work/runtime"
export XDG_RUNTIME_DIR=$xs_work/runtime
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS ZENKARO_TRACE WAYLAND_DISPLAY WAYLAND_SOCKET

# The tests' own locale, zh_CN in GB18030. It is missing only when its build was skipped for
# want of the locale sources, or not run.
gb18030_locale() {
  [[ -n $locales && -d $locales/zh_CN.GB18030 ]] ||
    { echo "skipped: no GB18030 locale was built (gb18030-locale.sh build FOLDER builds it)"; exit 77; }
  in_gb18030=(env -u DISPLAY LOCPATH="$locales" LC_ALL=zh_CN.GB18030)
}

# Standard error on a pipe that is full and that nobody reads: the test holds its reading end
# open and never reads.
full_pipe() {
  mkfifo "$xs_work/full"
  exec 7<>"$xs_work/full"
  dd if=/dev/zero of="$xs_work/full" bs=4096 count=256 oflag=nonblock status=none 2>/dev/null
}

# Runs the program on the full pipe; it must end with the status given, and soon.
expect_status_on_full_pipe() {
  local expected=$1
  shift
  timeout 30 "$@" 2>"$xs_work/full"
  local status=$?
  ((status == expected)) || fail "$case_name: status $status, not $expected (124: still waiting to write)"
  echo "$case_name: status $status with standard error on a full pipe"
}

case $case_name in
  gb18030-help)
    LC_ALL=C.UTF-8 "$program" --help >"$xs_work/utf8" || fail "--help failed"
    gb18030_locale
    "${in_gb18030[@]}" "$program" --help >"$xs_work/gb18030" || fail "--help failed in GB18030"
    iconv -f GB18030 -t UTF-8 "$xs_work/gb18030" >"$xs_work/read-back" ||
      fail "--help in GB18030 is not GB18030"
    cmp -s "$xs_work/utf8" "$xs_work/read-back" || fail "--help in GB18030 reads back differently"
    cmp -s "$xs_work/utf8" "$xs_work/gb18030" && fail "--help in GB18030 is written in UTF-8"
    echo "gb18030-help: written in GB18030, reads back as the UTF-8 text" ;;
  gb18030-argument)
    gb18030_locale
    # 你好 in GB18030: the refusal quotes the word as it was typed.
    word=$'\xc4\xe3\xba\xc3'
    "${in_gb18030[@]}" "$program" "$word" 2>"$xs_work/stderr"
    status=$?
    ((status == 2)) || fail "status $status for a stray word, not 2"
    grep -qF "'$word'" "$xs_work/stderr" || fail "the stray word is not quoted as it was typed"
    echo "gb18030-argument: the word comes back in GB18030" ;;
  full-stderr-option)
    full_pipe
    expect_status_on_full_pipe 2 "$program" --no-such-option ;;
  full-stderr-no-display)
    full_pipe
    expect_status_on_full_pipe 1 env -u DISPLAY -u QT_QPA_PLATFORM "$program" ;;
  full-stderr-display-lost)
    source "$(dirname "$0")/../support/x-session.sh"
    xs_start_display
    full_pipe
    "$program" 2>"$xs_work/full" &
    xs_app=$!
    xs_pids+=($xs_app)
    poll "a window with the caption 'Vandrel - Zenkaro'" 30 xs_main_window_found
    kill "$xs_xvfb"
    xs_wait_exit "the program to end once the display is gone" 30
    ((xs_status == 1)) || fail "status $xs_status after the display was lost, not 1"
    echo "full-stderr-display-lost: status 1 with standard error on a full pipe" ;;
  held-message)
    # Qt's message about the runtime folder, held while the window system starts.
    env -u DISPLAY XDG_RUNTIME_DIR=/nonexistent/zenkaro-run QT_QPA_PLATFORM=offscreen \
      "$program" >/dev/null 2>"$xs_work/stderr" &
    xs_pids+=($!)
    said() { grep -q 'QStandardPaths' "$xs_work/stderr"; }
    poll "Qt's message about the runtime folder" 30 said
    line=$(grep 'QStandardPaths' "$xs_work/stderr" | head -n1)
    [[ $line == QStandardPaths:* ]] || fail "the message reads '$line'"
    echo "held-message: $line" ;;
  minimal-font)
    # The minimal platform knows no fonts, though fontconfig has one for Chinese.
    fc-list :lang=zh-cn family | grep -q . || { echo "skipped: no Chinese font is installed"; exit 77; }
    env -u DISPLAY QT_QPA_PLATFORM=minimal ZENKARO_TRACE="$xs_work/trace" \
      "$program" >/dev/null 2>"$xs_work/stderr" &
    program_pid=$!
    xs_pids+=($program_pid)
    painted() { kill -0 "$program_pid" 2>/dev/null && grep -q '^[0-9]* paint-end' "$xs_work/trace" 2>/dev/null; }
    poll "the first paint" 30 painted
    grep -q 'no font with Simplified Chinese' "$xs_work/stderr" && fail "says no Chinese font is installed"
    echo "minimal-font: no warning about fonts" ;;
  *) fail "unknown case $case_name" ;;
esac
