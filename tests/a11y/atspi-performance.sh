#!/usr/bin/env bash
# What assistive technology receives on the accessibility bus during a whole performance, without
# a screen reader: after every press, once the new screen is on the display, one notification that
# says its texts. The screen is checked on the display when the notification arrives; at the end
# atspi-check.py checks every event of the run. Exits 77 when a tool is missing.
set -uo pipefail

program=${1:?usage: atspi-performance.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/a11y-session.sh"

xs_start_display
a11y_start_buses --a11y=1
/usr/bin/python3 -B "$a11y_dir/atspi-recorder.py" "Vandrel - Zenkaro" >"$xs_work/events" 2>"$xs_work/recorder.log" &
xs_pids+=($!)
poll "the event recorder" 60 grep -q '"ready"' "$xs_work/events"

notifications() { grep -c '"role": "notification"' "$xs_work/events" || true; }
notified() { (($(notifications) >= $1)); }
# The view taking the focus, as the recorder writes it: the source comes before the detail.
focus_on_view() {
  (($(grep -c '"type": "object:state-changed:focused", "source": {"role": "filler", "name": "车厢魔术".*"detail1": 1' "$xs_work/events") >= $1))
}

xs_start_program "$program"
poll "the view to take the focus" 30 focus_on_view 1

# Each press: the notification, then the screen it speaks of must already be complete.
presses=0
press() {
  presses=$((presses + 1))
  xdotool key space
  poll "the notification of press $presses" 30 notified "$presses"
  xs_shot
  screen_is "$@" || fail "press $presses was announced before its screen was complete"
}

press rules
press choice
press reveal
xdotool key alt+h
xdotool key a
poll "the About box" 30 about_open
xdotool key Escape
poll "the About box to close" 30 about_closed
poll "the view to take the focus again" 30 focus_on_view 2
press first-step
for cards in 8 7 6 5 4 3 2; do press removal "$cards"; done
press arrival
press game-over
kill "$xs_app" 2>/dev/null

/usr/bin/python3 -B "$a11y_dir/atspi-check.py" "$xs_work/events" || fail "assistive technology was not told what the screens say"
echo "every screen was announced once, complete, in order"
