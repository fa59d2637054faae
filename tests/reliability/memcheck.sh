#!/usr/bin/env bash
# A headless whole performance under memcheck: no memory error and no definite leak of ours.
#
# The suppressions cover reports whose every frame lies in fontconfig or Qt; the program's own
# frames are never suppressed. Exits 77 when valgrind is not installed.
set -uo pipefail

driver=${1:?usage: memcheck.sh DRIVER SUPPRESSIONS}
suppressions=${2:?usage: memcheck.sh DRIVER SUPPRESSIONS}
command -v valgrind >/dev/null || { echo "skipped: valgrind is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"

# A distinct status tells valgrind's verdict apart from the driver's own failures.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
  valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --error-exitcode=99 --num-callers=40 --track-origins=yes --suppressions="$suppressions" \
  --log-file="$work/memcheck.log" "$driver"
status=$?

grep -E 'ERROR SUMMARY|definitely lost:' "$work/memcheck.log" | sed 's/^==[0-9]*== //'
case $status in
  0) echo "memcheck: no error and no definite leak in a whole performance" ;;
  99) cat "$work/memcheck.log" >&2; echo "FAIL: memcheck found errors (log above)" >&2; exit 1 ;;
  *) cat "$work/memcheck.log" >&2; echo "FAIL: the headless performance ended with status $status" >&2; exit 1 ;;
esac
