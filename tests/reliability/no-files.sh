#!/usr/bin/env bash
# A whole real performance under strace: the program writes no file and opens none of its own.
#
# Allowed: devices under /dev, sockets, pipes and other descriptors without a path, the standard
# descriptors the caller handed over, and Qt's check that the session's runtime folder exists.
# Resources are embedded, so no file of the source tree or of the program's own folder may be
# opened, nor any path relative to the working folder. The program runs with an empty home,
# runtime and working folder, which must still be empty afterwards. Exits 77 when a tool is
# missing.
set -uo pipefail

program=${1:?usage: no-files.sh PROGRAM SOURCE_DIR}
source_dir=$(cd "${2:?usage: no-files.sh PROGRAM SOURCE_DIR}" && pwd -P)
program=$(realpath "$program")
program_dir=$(dirname "$program")
command -v strace >/dev/null || { echo "skipped: strace is not installed"; exit 77; }
source "$(dirname "$0")/../support/x-session.sh"

xs_start_display
export HOME=$xs_work/home
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
mkdir "$HOME" "$xs_work/cwd" "$xs_work/strace"
cd "$xs_work/cwd" || fail "no working folder"

calls=open,openat,openat2,creat,mkdir,mkdirat,rmdir,rename,renameat,renameat2,unlink,unlinkat
calls+=,link,linkat,symlink,symlinkat,truncate,ftruncate,write,writev,pwrite64,pwritev,pwritev2,execve
# One file per process and thread keeps every call on one line, with the paths of descriptors.
xs_start_program strace -ff -qq -y -e trace="$calls" -e signal=none -o "$xs_work/strace/call" "$program"

# The whole performance, with the About box on the way, and the Exit command.
# A key the view ignores between the spaces, or Qt could take them for one key held down.
xdotool key space q space q space
wait_for "the reveal" 15 screen_is reveal
xdotool key alt+h
xdotool key a
poll "the About box" 10 about_open
xs_about_close
xdotool key space
wait_for "the first step screen" 10 screen_is first-step
for cards in 8 7 6 5 4 3 2; do
  xdotool key space
  wait_for "the removal screen with $cards cards" 15 screen_is removal "$cards"
done
xdotool key space
wait_for "the arrival screen" 10 screen_is arrival
xdotool key space
wait_for "the game-over screen" 10 screen_is game-over
xdotool key alt+g
xdotool key x
xs_wait_exit "Alt+G X to end the program" 20
((xs_status == 0)) || fail "the program ended with status $xs_status"

cat "$xs_work"/strace/call.* >"$xs_work/calls"
# Every call that writes, creates, removes or renames a file, or opens one of the program's own.
findings=$(awk -v src="$source_dir/" -v bin="$program_dir/" -v runtime="$XDG_RUNTIME_DIR" '
  function under(path, dir) { return substr(path, 1, length(dir)) == dir }
  function quoted(line) { if (match(line, /"[^"]*"/)) return substr(line, RSTART + 1, RLENGTH - 2); return "" }
  # The path strace gives a descriptor: write(5</some/file>, ...
  function fd_path(line) { if (match(line, /^[a-z0-9]+\([0-9]+</)) { rest = substr(line, RLENGTH + 1); return substr(rest, 1, index(rest, ">") - 1) } return "" }
  function fd_number(line) { match(line, /\([0-9]+/); return substr(line, RSTART + 1, RLENGTH - 1) + 0 }
  {
    call = $0; sub(/\(.*/, "", call)
    path = quoted($0)
    if (call ~ /^(open|openat|openat2|creat)$/) {
      writing = call == "creat" || $0 ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/
      if (writing && !under(path, "/dev/")) print "opened for writing: " $0
      if (path !~ /^\// && (call == "open" || call == "creat" || $0 ~ /^[a-z0-9]+\(AT_FDCWD/)) print "opened a relative path: " $0
      else if ($0 ~ /\) = [0-9]+/ && (under(path, src) || under(path, bin))) print "opened a file of its own: " $0
    } else if (call ~ /^(mkdir|mkdirat)$/) {
      if (path != runtime) print "made a folder: " $0
    } else if (call ~ /^(rmdir|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate)$/) {
      print "changed the file system: " $0
    } else if (call ~ /^(write|writev|pwrite64|pwritev|pwritev2|ftruncate)$/) {
      target = fd_path($0)
      if (fd_number($0) > 2 && target ~ /^\// && !under(target, "/dev/")) print "wrote to a file: " $0
    }
  }' "$xs_work/calls")
leftovers=$(find "$HOME" "$XDG_RUNTIME_DIR" "$xs_work/cwd" -mindepth 1 | head)

echo "traced $(wc -l <"$xs_work/calls") calls in $(ls "$xs_work/strace" | wc -l) processes and threads"
# Starting another program is no finding in itself, since its calls are traced too, but it is
# worth knowing: a helper that is missing here may be installed elsewhere.
others=$(grep '^execve(' "$xs_work/calls" | grep -v -F "execve(\"$program\"" |
  awk '{ name = $0; sub(/^execve\("/, "", name); sub(/".*/, "", name); n = split(name, part, "/"); result = ($0 ~ /\) = 0$/) ? "started" : "not found"; print part[n] " (" result ")" }' | sort -u)
[[ -n $others ]] && echo "other programs the run tried to start: $(tr '\n' ' ' <<<"$others")"
[[ -z $findings ]] || fail "the program touched files:"$'\n'"$(head -n 40 <<<"$findings")"
[[ -z $leftovers ]] || fail "files were left behind:"$'\n'"$leftovers"
echo "no files: nothing written, nothing of the program's own opened"
