#!/usr/bin/env bash
# Builds the Debian package with ./package in a temporary folder (lintian must report no error and
# no warning), checks what it installs and declares, and runs its autopkgtests (debian/tests) on
# it with autopkgtest's null runner: the package is installed on this machine for them and
# purged afterwards unless it was installed before.
set -euo pipefail
source_dir=${1:?usage: debian-package.sh SOURCE_DIR}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Several checkouts on one machine take turns, from the build to the purge: each installs its own
# build of the package, and while one install has left a package's triggers pending (installing
# the desktop entry triggers desktop-file-utils), another checkout's build finds its build
# dependencies unmet.
exec {lock}>/tmp/zenkaro-autopkgtest.lock
flock "$lock"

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

# The tests run from the source package that ./package built beside the .deb.
dsc=$(dirname "$deb")/$(basename "$deb" | sed 's/_[^_]*\.deb$/.dsc/')
[[ -f $dsc ]] || fail "./package left no source package $dsc"
command -v autopkgtest >/dev/null || fail "autopkgtest is not installed (./test installs it)"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
installed_before=$(dpkg-query -W -f='${Status}' zenkaro 2>/dev/null || true)
purge() {
  [[ $installed_before == "install ok installed" ]] ||
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 purge -y -qq zenkaro >/dev/null 2>&1 || true
}
trap 'purge; rm -rf "$out"' EXIT
if ! "${sudo[@]}" autopkgtest --output-dir "$out/autopkgtest" --summary-file "$out/summary" \
       "$deb" "$dsc" -- null >"$out/autopkgtest.log" 2>&1; then
  tail -n 60 "$out/autopkgtest.log" >&2
  for said in "$out"/autopkgtest/*-stderr; do
    [[ -s $said ]] && { echo "--- $(basename "$said")"; cat "$said"; } >&2
  done
  fail "the autopkgtests failed: $(tr '\n' ';' <"$out/summary")"
fi
echo "autopkgtest on the installed package: $(tr -s ' ' <"$out/summary" | paste -sd ';')"
