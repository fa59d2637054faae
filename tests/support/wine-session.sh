# For the scripts that run the Windows build under Wine: a prefix of the script's own, copied from
# a ready one, with its own wineserver, ended when the script ends.
#
# Source it after x-session.sh and after xs_start_display, then call ws_start_prefix. Scripts exit
# 77 when Wine is missing, so CTest reports them as skipped rather than failed.

for tool in wine wineboot wineserver; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# Making a prefix takes several seconds and some 700 MB; one made ready is kept here, for each
# version of Wine, and copied for every run, so that no two runs share a prefix or its server.
ws_cache=${ZENKARO_TEST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zenkaro-tests}

# Wine's menu bar sets Chinese in the face a Windows system would have; here that face is the one
# that the program's own text falls back to.
ws_ready_prefix() {
  local version ready
  version=$(wine --version 2>/dev/null | tr -c 'A-Za-z0-9.\n-' _)
  ready=$ws_cache/wine-prefix-$version
  mkdir -p "$ws_cache"
  (
    flock 9
    if [[ ! -f $ready/.zenkaro-ready ]]; then
      rm -rf "$ready"
      WINEPREFIX=$ready WINEDEBUG=-all wineboot --init >/dev/null 2>&1 || exit 1
      WINEPREFIX=$ready WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
        /v SimSun /d 'AR PL UMing CN' /f >/dev/null 2>&1 || exit 1
      WINEPREFIX=$ready wineserver -w
      touch "$ready/.zenkaro-ready"
    fi
  ) 9>"$ws_cache/wine-prefix.lock" || fail "could not make a ready Wine prefix in $ready"
  echo "$ready"
}

# Copies the ready prefix into the script's folder and makes it the one Wine uses; its server is
# ended when the script ends, before the display goes.
ws_start_prefix() {
  local ready
  ready=$(ws_ready_prefix) || exit 1
  export WINEPREFIX=$xs_work/wine-prefix WINEDEBUG=-all
  cp -a "$ready" "$WINEPREFIX" || fail "could not copy the Wine prefix"
  trap 'ws_end_server; xs_cleanup' EXIT
}
ws_end_server() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] && wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  return 0
}

# For the scripts that compare the exe's screens with the desktop build's for a start second: the
# desktop build's screens written to the script's folder, then the display (further arguments are
# Xvfb's options) and the prefix.
ws_start_with_screens() {
  local desktop_screens=$1 second=$2
  shift 2
  "$desktop_screens" "$second" "$xs_work" ||
    fail "the desktop build wrote no screens for second $second"
  xs_start_display "$@"
  ws_start_prefix
}
# Starts the exe as xs_start_program does, with the wall clock held still at the second (faketime
# -f with a date and no leading @), since Wine's start can take several seconds; the monotonic
# clock runs on.
ws_start_exe_at() {
  local second=$1 when
  shift
  when=$(TZ=UTC date -d "@$second" '+%Y-%m-%d %H:%M:%S')
  xs_start_program env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "$when" wine "$@"
}
