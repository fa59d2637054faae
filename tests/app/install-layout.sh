#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the program lands where a desktop looks.
set -euo pipefail
build=${1:?usage: install-layout.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

program="$prefix/bin/zenkaro"
[[ -f "$program" && -x "$program" ]] || { echo "no executable at bin/zenkaro" >&2; exit 1; }
# The program carries its resources inside itself, so installing it needs no file beside it.
"$program" --version | grep -qx '.*1\.0\.0\.1.*' || { echo "the installed program does not say its version" >&2; exit 1; }
echo "install layout: bin/zenkaro in place"
