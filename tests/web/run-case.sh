#!/usr/bin/env bash
# Runs one browser test case (of browser-test.mjs, or of the test file named first) once its site
# and node modules are in place; exits 77, skipped, when they are not.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script=browser-test.mjs
if [[ ${1:-} == *.mjs ]]; then
  script=$1
  shift
fi
site=${3:?usage: run-case.sh [TEST_FILE.mjs] CASE BROWSER SITE DESKTOP_SCREENS}
if [[ ! -f "$site/index.html" ]]; then
  echo "skipped: there is no site in $site (./web --build writes it)"
  exit 77
fi
if [[ ! -d "$here/node_modules/puppeteer-core" ]]; then
  echo "skipped: puppeteer-core is not installed (tests/web/prepare installs it)"
  exit 77
fi
# Each browser keeps its profile and caches in a home of its own, which goes with the test.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_RUNTIME_DIR=$home exec node "$here/$script" "$@"
