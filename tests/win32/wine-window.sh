#!/usr/bin/env bash
# Checks the Windows build under Wine, one case per run, each with a prefix of its own.
#
# Cases: refusals checks, with no X display at all, that a start says in one line why it cannot
# show a window and that an unknown option is refused under the command's own name. Exits 77 when
# the exe or a tool is missing.
set -uo pipefail

exe=${1:?usage: wine-window.sh ZENKARO_EXE CASE}
case=${2:?usage: wine-window.sh ZENKARO_EXE CASE}
[[ -f $exe ]] || { echo "skipped: $exe is not built (./windows --build builds it)"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/wine-session.sh"

# Runs the exe with no display to the end and keeps what it wrote; a start that hangs is stopped
# after the deadline in seconds and fails the check.
run_without_display() {
  local seconds=$1
  shift
  env -u DISPLAY timeout -k 5 "$seconds" wine "$exe" "$@" >/dev/null 2>"$xs_work/stderr"
  status=$?
  ((status != 124 && status != 137)) || fail "the exe with no display was still running after $seconds s"
  tr -d '\r' <"$xs_work/stderr" >"$xs_work/said"
}
said_one_line() {
  [[ $(wc -l <"$xs_work/said") == 1 && $(head -n1 "$xs_work/said") == "$1"* ]] ||
    fail "expected one line starting '$1', got: $(cat "$xs_work/said")"
}

case $case in
  refusals) ;;
  *) echo "unknown case $case" >&2; exit 2 ;;
esac
ws_start_prefix
run_without_display 60 --bogus
((status == 2)) || fail "an unknown option gave status $status, not 2"
said_one_line "zenkaro: Unknown option 'bogus'."
started=$(now_ms)
run_without_display 60
((status == 1)) || fail "a start with no display gave status $status, not 1"
said_one_line "zenkaro: Windows cannot make a window here"
echo "with no display: one line in $(($(now_ms) - started)) ms: $(cat "$xs_work/said")"
echo "refusals: all checks passed"
