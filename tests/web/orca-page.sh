#!/usr/bin/env bash
# A whole performance on the page heard through the screen reader Orca on a private accessibility
# bus: the browser's window on a virtual display, keys typed there (orca-page.mjs), and at the end
# orca-page-speech.py checks every utterance of the run and prints them. Exits 77, skipped, when
# the site, the node modules, the browser or a tool is missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
browser=${1:?usage: orca-page.sh BROWSER SITE}
site=${2:?usage: orca-page.sh BROWSER SITE}
source "$here/prepared.sh" "$site"
source "$here/../support/x-session.sh"
source "$here/../support/a11y-session.sh"

xs_on_fail() { [[ -n ${a11y_orca:-} ]] && a11y_show_orca; }

xs_start_display
a11y_start_buses
a11y_start_orca

# The browser's profile and caches are in the test's own home, which a11y_start_buses made.
node "$here/orca-page.mjs" "$browser" "$site" "$xs_work/orca.log" "$xs_work/keys"
status=$?
((status == 77)) && exit 77
((status == 0)) || fail "the performance did not come to its end under Orca"
a11y_stop_orca
/usr/bin/python3 -B "$a11y_dir/orca-page-speech.py" "$xs_work/orca.log" "$xs_work/keys" || fail "Orca did not say what the page's screens say"
echo "Orca said every screen of the page once, in order, in $browser"
