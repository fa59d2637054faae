#!/usr/bin/env bash
# Runs the README's first commands on a bare Debian 12, as a newcomer would, and says what each cost.
#
# Usage: bare-debian.sh SOURCE_DIR [COMMAND ...]
#
# A Debian 12 (bookworm) minbase, made with mmdebstrap from the Debian mirror that apt uses here,
# is unpacked afresh; SOURCE_DIR's committed tree is cloned into it as /root/zenkaro; and each
# COMMAND (by default "./run --version", then "./web --build", then "./windows --build") runs
# there in turn, as root, with no more environment than HOME, PATH and TERM=dumb, and no locale: a
# bare system has none. Each command runs in a mount and process namespace of its own, so the
# /proc, /dev and /tmp mounted for it, and every process it leaves behind, go with it, even when
# this script is killed.
#
# One line per command gives the packages it installed, the megabytes (10^6 bytes) of packages
# it downloaded and installed, and the seconds it took. A command that fails ends the test with
# its last 40 lines of output. "./run --version" must print the version line, "./web --build" a
# folder holding index.html and zenkaro.wasm, and "./windows --build" the path of a Windows
# executable.
#
# Needs root, mount and process namespaces, and mmdebstrap; where one is missing it skips (77).
set -euo pipefail
export LC_ALL=C.UTF-8
source_dir=${1:?usage: bare-debian.sh SOURCE_DIR [COMMAND ...]}
shift
commands=("$@")
((${#commands[@]})) || commands=("./run --version" "./web --build" "./windows --build")

suite=bookworm
variant=minbase
clone=/root/zenkaro
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "skipped: $*"; exit 77; }
seconds_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'; }
test_started=$EPOCHREALTIME

[[ $(id -u) -eq 0 ]] || skip "making and entering a bare Debian needs root"
command -v mmdebstrap >/dev/null || skip "mmdebstrap is not installed (./setup test installs it)"
unshare --mount --pid --fork --kill-child true 2>/dev/null ||
  skip "this machine does not let the test make mount and process namespaces"
command -v git >/dev/null || fail "git is not installed, and the checkout is cloned with it"
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null || fail "$source_dir is not a git checkout"

# The apt sources of this host that are Debian's own bookworm, its updates and its security
# updates, one per line in the one-line format: third-party repositories, and entries signed by
# any key but Debian's, are left out. Both the deb822 .sources files and the one-line lists are
# read, and deb822 paragraphs with "Enabled: no" are skipped.
debian_sources() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk '
      function flush(   n, m, uris, suites, i, j, key) {
        if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
          key = (signed == "" ? "" : "[signed-by=" signed "] ")
          n = split(uri, uris, " "); m = split(suite, suites, " ")
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print "deb " key uris[i] " " suites[j] " " comps
        }
        types = uri = suite = comps = signed = enabled = ""; field = ""
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (field == "signed-by") signed = "inline-key"; next }
      {
        field = tolower(substr($0, 1, index($0, ":") - 1)); value = substr($0, index($0, ":") + 1)
        gsub(/^[ \t]+|[ \t]+$/, "", value); gsub(/[ \t]+/, " ", value)
        if (field == "types") types = value; else if (field == "uris") uri = value
        else if (field == "suites") suite = value; else if (field == "components") comps = value
        else if (field == "signed-by") signed = value; else if (field == "enabled") enabled = value
      }
      END { flush() }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -e 's/#.*//' "$file" | awk '$1 == "deb"'
  done
}
# Keeps the lines whose suite is Debian's bookworm or its updates, and whose key, when one is
# named, is Debian's archive keyring; a key written out in the sources file is not.
only_debian() {
  awk -v suite="$suite" '
    {
      options = ""; rest = $0
      if (match(rest, /\[[^]]*\]/)) { options = substr(rest, RSTART, RLENGTH); rest = substr(rest, 1, RSTART - 1) substr(rest, RSTART + RLENGTH) }
      n = split(rest, f, " ")
      if (n < 4 || f[3] !~ ("^" suite "(-updates|-security|/updates)?$")) next
      if (options ~ /signed-by=/ && options !~ /signed-by=\/usr\/share\/keyrings\/debian-archive-[a-z-]*keyring\.gpg[] ]/) next
      line = "deb " (options == "" ? "" : options " ") f[2] " " f[3]
      for (i = 4; i <= n; i++) line = line " " f[i]
      if (!seen[line]++) print line
    }'
}
sources=$(debian_sources | only_debian)
[[ -n $sources ]] || fail "this host's apt has no Debian $suite sources to make a bare system from"

# The settings apt needs here to reach the mirror, and nothing else of the host's apt: the mirror
# may be a snapshot whose Release files have expired, or be reached through a proxy.
aptopts=()
while IFS= read -r option; do
  aptopts+=("$option")
done < <(apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|Max-ValidTime|Min-ValidTime|Retries|ForceIPv4|ForceIPv6|(https?|ftp)::(Proxy|Timeout))(::[^ ]+)? ' || true)
[[ -z ${http_proxy:-} ]] || aptopts+=("Acquire::http::Proxy \"$http_proxy\";")
[[ -z ${https_proxy:-} ]] || aptopts+=("Acquire::https::Proxy \"$https_proxy\";")

# The mirror's hosts named in this host's /etc/hosts rather than found through DNS are named the
# same way in the bare system's, or it would not find them.
mirror_hosts=$(sed -E 's/\[[^]]*\] //' <<<"$sources" | awk '{ print $2 }' | sed -E 's|^[a-z+]+://([^/:]+).*|\1|' | sort -u)
mirror_host_lines=$(awk -v hosts="$mirror_hosts" '
  BEGIN { n = split(hosts, h, "\n"); for (i = 1; i <= n; i++) want[h[i]] = 1 }
  /^[ \t]*#/ { next }
  { for (i = 2; i <= NF; i++) if ($i in want) { print; next } }' /etc/hosts 2>/dev/null || true)

# Every run works in a folder of its own, locked for as long as any of its processes lives. A
# run killed before it could clean up (a timeout's SIGKILL) leaves its folder unlocked, and the
# next run deletes it; --one-file-system keeps the deletion out of anything still mounted there.
cache_dir=/var/cache/zenkaro-tests/bare-debian
mkdir -p "$cache_dir"
exec {cache_lock}>"$cache_dir/lock"
flock "$cache_lock"
for stale in "${TMPDIR:-/var/tmp}"/zenkaro-bare-debian.*/; do
  [[ -f $stale/lock ]] || continue
  if flock -n "$stale/lock" true; then
    echo "removing ${stale%/}, left by a run that was killed"
    rm -rf --one-file-system "$stale"
  fi
done
work=$(mktemp -d "${TMPDIR:-/var/tmp}/zenkaro-bare-debian.XXXXXX")
exec {work_lock}>"$work/lock"
flock -n "$work_lock"
ns_pid=
tee_pid=
cleanup() {
  local status=$? pid
  # unshare ignores SIGTERM while it waits for its namespace, so it is killed outright.
  for pid in $ns_pid $tee_pid; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  local leaked
  leaked=$(findmnt -rn -o TARGET | grep -F "$work/" || true)
  if [[ -n $leaked ]]; then
    echo "FAIL: these stayed mounted after the test: $leaked" >&2
    status=1
  fi
  rm -rf --one-file-system "$work"
  exit "$status"
}
trap cleanup EXIT
# A timeout's signal ends the script through its exit, so the bare system goes then too.
trap 'exit 1' INT TERM

# Runs a command in a mount and process namespace of its own, in the background so that a signal
# to this script is handled at once, and waits for it. Its init is the command's first process:
# when this script is killed, --kill-child kills that, and with it every process in the namespace.
in_new_namespace() {
  unshare --mount --pid --fork --kill-child "$@" &
  ns_pid=$!
  local status=0
  wait "$ns_pid" || status=$?
  ns_pid=
  return "$status"
}

# The packages installed in the bare system, with their installed sizes in KiB, and the packages
# apt has downloaded into it, with their sizes in bytes.
installed_packages() {
  dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${db:Status-Status} ${binary:Package} ${Installed-Size}\n' |
    awk '$1 == "installed" { print $2, $3 + 0 }' | sort
}
downloaded_packages() {
  find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%f %s\n' | sort
}
# Sums the second column of the lines that are only in the second file, times the factor, in
# millions.
added() {
  comm -13 "$1" "$2" | awk -v factor="$3" '{ sum += $2 } END { printf "%d %.1f\n", NR, sum * factor / 1e6 }'
}

# The bare base is kept as a tarball keyed by suite, variant, architecture and the mirror and
# settings it was made with; a base more than a week old is made anew so that it has the
# mirror's latest packages, and deleting the tarball makes it anew on the next run. A new base is
# written beside the old one and renamed into place, under the lock, so that concurrent runs
# never see half a tarball. Every run unpacks a fresh copy: none starts from a system that an
# earlier run installed into.
arch=$(dpkg --print-architecture)
key=$(printf '%s\n' "$suite" "$variant" "$arch" "$sources" "${aptopts[@]}" | sha256sum | cut -c1-12)
tarball=$cache_dir/$suite-$variant-$arch-$key.tar
printf '%s\n' "$sources" >"$work/debian.list"
if [[ -f $tarball && -n $(find "$tarball" -mtime -7) ]]; then
  echo "bare base: $tarball, made $(date -r "$tarball" '+%Y-%m-%d %H:%M')"
else
  started=$EPOCHREALTIME
  mmdebstrap_args=(--variant="$variant" --architectures="$arch" --format=tar --quiet)
  for option in "${aptopts[@]}"; do mmdebstrap_args+=(--aptopt="$option"); done
  # What the host's resolver and name were while the base was made is not part of it. The hook's
  # $1 is mmdebstrap's, the folder of the system it makes.
  # shellcheck disable=SC2016
  mmdebstrap_args+=(--customize-hook='rm -f "$1/etc/resolv.conf" "$1/etc/hostname"')
  mkdir "$work/mmdebstrap"
  fresh=${tarball%.tar}.new.tar
  rm -f "$fresh"
  TMPDIR=$work/mmdebstrap in_new_namespace \
    mmdebstrap "${mmdebstrap_args[@]}" "$suite" "$fresh" "$work/debian.list" \
      >"$work/mmdebstrap.log" 2>&1 || {
    tail -n 40 "$work/mmdebstrap.log" >&2
    rm -f "$fresh"
    fail "mmdebstrap could not make a bare Debian $suite from $(head -n1 "$work/debian.list")"
  }
  mv "$fresh" "$tarball"
  echo "bare base: made $tarball in $(seconds_since "$started") s"
fi
root=$work/root
mkdir "$root"
tar -C "$root" --numeric-owner -xpf "$tarball"
flock -u "$cache_lock"

# What every installed Debian has and minbase leaves out: the resolver's address, and a hosts
# file with localhost (and the mirror's hosts, as above).
cat /etc/resolv.conf >"$root/etc/resolv.conf"
{
  echo "127.0.0.1 localhost"
  echo "::1 localhost ip6-localhost ip6-loopback"
  [[ -z $mirror_host_lines ]] || echo "$mirror_host_lines"
} >"$root/etc/hosts"

git clone -q --no-hardlinks "$source_dir" "$root$clone"
echo "bare base: $(installed_packages | wc -l) packages;" \
  "checkout: commit $(git -C "$root$clone" rev-parse --short HEAD) of $source_dir (what is not committed is not in it)"

# Mounts what a running Debian system has and a chroot does not: /proc of the namespace's own
# processes, a read-only /sys, a /dev with the usual devices, its own pseudo-terminals and shared
# memory, and an empty /tmp. Then runs the command in the clone's top folder. It runs as the
# namespace's init: what the command leaves running dies with it, and so its standard output,
# which goes to a reader outside the namespace, is closed when the command ends.
in_bare_system() {
  set -euo pipefail
  local root=$1 clone=$2 path=$3 command=$4 device
  mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
  mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
  mount -t tmpfs -o mode=755,nosuid tmpfs "$root/dev"
  for device in null zero full random urandom tty; do
    touch "$root/dev/$device"
    mount --bind "/dev/$device" "$root/dev/$device"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5,nosuid,noexec devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"
  chroot "$root" /usr/bin/env -i --chdir="$clone" HOME=/root PATH="$path" TERM=dumb \
    /bin/bash -c "$command" </dev/null
}

# Runs the command in the bare system with its standard output in $out and all its output, in
# the order it came, in $log.
run_in_bare_system() {
  local command=$1 out=$2 log=$3 status=0
  rm -f "$work/stdout.fifo"
  mkfifo "$work/stdout.fifo"
  tee -a "$log" <"$work/stdout.fifo" >"$out" &
  tee_pid=$!
  in_new_namespace bash -c "$(declare -f in_bare_system); in_bare_system \"\$@\"" in_bare_system \
    "$root" "$clone" "$path" "$command" >"$work/stdout.fifo" 2>>"$log" || status=$?
  wait "$tee_pid"
  tee_pid=
  return "$status"
}

# The version line the program prints: the product name, then the dotted product version, both as
# the version resource in the clone gives them.
version_info=$root$clone/res/VersionInfo.cpp
product=$(sed -n 's/.*{"ProductName", "\(.*\)"}.*/\1/p' "$version_info")
version=$(sed -n 's/.*\.productVersion = {\([0-9, ]*\)}.*/\1/p' "$version_info" | tr -d ' ' | tr , .)
[[ -n $product && -n $version ]] || fail "cannot read the product name and version from res/VersionInfo.cpp"

costs=()
for i in "${!commands[@]}"; do
  command=${commands[$i]}
  out=$work/stdout.$i log=$work/output.$i
  installed_packages >"$work/installed.before"
  downloaded_packages >"$work/downloaded.before"
  echo "running: $command"
  started=$EPOCHREALTIME
  status=0
  run_in_bare_system "$command" "$out" "$log" || status=$?
  took=$(seconds_since "$started")
  installed_packages >"$work/installed.after"
  downloaded_packages >"$work/downloaded.after"
  read -r packages installed_mb < <(added "$work/installed.before" "$work/installed.after" 1024)
  read -r _ downloaded_mb < <(added "$work/downloaded.before" "$work/downloaded.after" 1)
  cost="$command: $packages packages installed, $downloaded_mb MB downloaded, $installed_mb MB installed, $took s"
  echo "cost: $cost"
  costs+=("$cost")

  leaked=$(findmnt -rn -o TARGET | grep -F "$work/" || true)
  [[ -z $leaked ]] || fail "after '$command', these stayed mounted: $leaked"
  if ((status != 0)); then
    echo "--- the last 40 lines of what '$command' printed:" >&2
    tail -n 40 "$log" >&2
    fail "'$command' exited with $status on a bare Debian $suite"
  fi

  said=$(tail -n1 "$out")
  case $command in
    "./run --version")
      [[ $said == "$product $version" ]] ||
        fail "'$command' printed '$said' last, not the version line '$product $version'"
      ;;
    "./web --build")
      [[ $said == /* ]] || fail "'$command' printed '$said' last, not the site's folder"
      for file in index.html zenkaro.wasm; do
        [[ -f $root$said/$file ]] || fail "the site's folder $said, that '$command' printed, holds no $file"
      done
      ;;
    "./windows --build")
      [[ $said == /*/zenkaro.exe && $(head -c 2 "$root$said" 2>/dev/null) == MZ ]] ||
        fail "'$command' printed '$said' last, not the path of a Windows executable"
      ;;
  esac
done

echo "on a bare Debian $suite $variant, $(nproc) cores:"
printf '  %s\n' "${costs[@]}"
echo "in all, with making or unpacking the bare base and cloning: $(seconds_since "$test_started") s"
