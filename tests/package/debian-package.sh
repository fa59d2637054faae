#!/usr/bin/env bash
# Builds the Debian package with ./package in a temporary folder (lintian must report no error and
# no warning) and checks what it installs and declares.
set -euo pipefail
source_dir=${1:?usage: debian-package.sh SOURCE_DIR}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$source_dir/package" "$out" >"$out/stdout" 2>"$out/stderr" || {
  cat "$out/stderr" >&2
  fail "./package failed"
}
cat "$out/stderr"
deb=$(tail -n1 "$out/stdout")
[[ -f $deb ]] || fail "./package did not print the path of a .deb: $deb"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/zenkaro \
  ./usr/share/man/man6/zenkaro.6.gz \
  ./usr/share/doc/zenkaro/copyright \
  ./usr/share/doc/zenkaro/changelog.gz \
  ./usr/share/applications/io.github.vandrel.Zenkaro.desktop \
  ./usr/share/metainfo/io.github.vandrel.Zenkaro.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/io.github.vandrel.Zenkaro.png; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
# Games live in /usr/games only.
grep -q '^\./usr/bin/' <<<"$contents" && fail "the package installs into /usr/bin"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Section) == games ]] || fail "the section is '$(field Section)', not games"
[[ $(field Depends) == *", fonts-arphic-uming | "* ]] || fail "fonts-arphic-uming is not the first font in Depends: $(field Depends)"
[[ $(field Recommends) == *qt6-wayland* ]] || fail "qt6-wayland is not recommended: $(field Recommends)"

# The package's version is the one the program itself and its manual page give, and the copyright
# file is in the machine-readable format.
root=$out/root
dpkg-deb -x "$deb" "$root"
said=$("$root/usr/games/zenkaro" --version)
[[ $said == *" $(field Version)" ]] || fail "the program says '$said', the package is version $(field Version)"
manual=$(zcat "$root/usr/share/man/man6/zenkaro.6.gz")
grep -q "^\.TH ZENKARO 6 .* \"zenkaro $(field Version)\"" <<<"$manual" ||
  fail "the manual page does not give version $(field Version)"
head -n1 "$root/usr/share/doc/zenkaro/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"

echo "debian package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed size $(field Installed-Size) KiB, lintian clean"
