#!/usr/bin/env bash
# Builds the terminal tests' own locale, zh_CN in GB18030, from the system's sources into a
# folder once for all the cases that run in it, or removes that folder again. Exits 77 when the
# locale sources are not installed.
set -uo pipefail
usage="usage: gb18030-locale.sh build|remove FOLDER"
action=${1:?$usage}
folder=${2:?$usage}

case $action in
  build)
    command -v localedef >/dev/null && [[ -e /usr/share/i18n/locales/zh_CN ]] ||
      { echo "skipped: the zh_CN locale sources (package locales) are not installed"; exit 77; }
    rm -rf "$folder"
    mkdir -p "$folder"
    localedef -i zh_CN -f GB18030 "$folder/zh_CN.GB18030" >/dev/null 2>&1 ||
      { echo "FAIL: localedef could not build zh_CN.GB18030 in $folder" >&2; exit 1; }
    echo "built zh_CN.GB18030 in $folder" ;;
  remove)
    rm -rf "$folder" ;;
  *)
    echo "$usage" >&2
    exit 2 ;;
esac
