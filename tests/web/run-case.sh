#!/usr/bin/env bash
# Runs one browser test case (of browser-test.mjs, or of the test file given fifth) once its site
# and node modules are in place; exits 77, skipped, when they are not.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=${3:?usage: run-case.sh CASE BROWSER SITE DESKTOP_SCREENS [TEST_FILE]}
test_file=${5:-browser-test.mjs}
source "$here/prepared.sh" "$site"
# Each browser keeps its profile and caches in a home of its own, which goes with the test.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_RUNTIME_DIR=$home exec node "$here/$test_file" "${@:1:4}"
