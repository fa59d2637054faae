#!/usr/bin/env bash
# Starts the program where fontconfig finds no font at all, as on a system without the package's
# font: it must say so in one line, naming the package to install, and still paint its title.
set -uo pipefail
program=${1:?usage: no-chinese-font.sh PROGRAM}
source "$(dirname "$0")/../support/processes.sh"

mkdir -m 0700 "$xs_work/runtime"
mkdir "$xs_work/fonts" "$xs_work/cache"
cat >"$xs_work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$xs_work/fonts</dir><cachedir>$xs_work/cache</cachedir></fontconfig>
CONF

# Offscreen, no display is needed; the trace says when the first paint is over.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM FONTCONFIG_FILE="$xs_work/fonts.conf" \
  XDG_RUNTIME_DIR="$xs_work/runtime" ZENKARO_TRACE="$xs_work/trace" \
  "$program" -platform offscreen >/dev/null 2>"$xs_work/stderr" &
program_pid=$!
xs_pids+=($program_pid)
running() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended"; }
painted() { running && grep -q '^[0-9]* paint-end' "$xs_work/trace" 2>/dev/null; }
poll "the first paint" 30 painted
running

warnings=$(grep -c 'no font with Simplified Chinese.*fonts-arphic-uming' "$xs_work/stderr")
((warnings == 1)) || fail "$warnings warnings about the missing font, not one"
echo "no Chinese font: one warning, and the title was painted"
