#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the program lands where a desktop looks.
set -euo pipefail
build=${1:?usage: install-layout.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

# The packager chooses the program's folder (Debian's games go to games/); it is bin/ otherwise.
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
program="$prefix/${bindir:-bin}/zenkaro"
[[ -f "$program" && -x "$program" ]] || { echo "no executable at ${bindir:-bin}/zenkaro" >&2; exit 1; }
# The program carries its resources inside itself, so installing it needs no file beside it.
"$program" --version | grep -qx '.*1\.0\.0\.1.*' || { echo "the installed program does not say its version" >&2; exit 1; }

id=io.github.vandrel.Zenkaro
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
manual="$prefix/share/man/man6/zenkaro.6"
for f in "$desktop" "$metainfo" "$manual"; do
  [[ -f "$f" ]] || { echo "missing ${f#"$prefix"/}" >&2; exit 1; }
done
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -f "$icon" ]] || { echo "missing the ${size}x${size} icon" >&2; exit 1; }
done
grep -qx 'Exec=zenkaro' "$desktop" || { echo "the desktop entry does not start zenkaro" >&2; exit 1; }
# The installed copies are checked as a desktop would read them.
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net --explain "$metainfo" >/dev/null; fi
grep -q 'version="1.0.0.1"' "$metainfo" || { echo "the metainfo does not give version 1.0.0.1" >&2; exit 1; }
grep -qx 'StartupWMClass=io.github.vandrel.Zenkaro' "$desktop" ||
  { echo "the desktop entry does not name the window class it is tied to" >&2; exit 1; }
echo "install layout: program, desktop entry, icons, metainfo and manual page in place and valid"
