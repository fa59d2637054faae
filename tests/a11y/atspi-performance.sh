#!/usr/bin/env bash
# What assistive technology receives on the accessibility bus during a whole performance, without
# a screen reader: after every press, once the new screen is on the display, one notification that
# says its texts. The screen is checked on the display when the notification arrives; at the end
# atspi-check.py checks every event of the run. Exits 77 when a tool is missing.
set -uo pipefail

program=${1:?usage: atspi-performance.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/a11y-session.sh"

# A failure shows what the recorder heard, so that a missing event can be told from a late one.
xs_on_fail() {
  sed 's/^/recorder: /' "$xs_work/recorder.log" >&2
  cut -c1-300 "$xs_work/events" | sed 's/^/event: /' >&2
}

xs_start_display
a11y_start_buses --a11y=1
/usr/bin/python3 -B "$a11y_dir/atspi-recorder.py" "Vandrel - Zenkaro" >"$xs_work/events" 2>"$xs_work/recorder.log" &
xs_pids+=($!)
poll "the event recorder" 60 grep -q '"ready"' "$xs_work/events"

# Notifications whose text begins with the given words, as the recorder writes them.
notified() {
  (($(grep -c -F "\"role\": \"notification\", \"name\": \"\", \"description\": \"$1" "$xs_work/events") >= $2))
}
# The view taking the focus, as the recorder writes it: the source comes before the detail.
focus_on_view() {
  (($(grep -c '"type": "object:state-changed:focused", "source": {"role": "filler", "name": "车厢魔术".*"detail1": 1' "$xs_work/events") >= $1))
}

xs_start_program "$program"
poll "the view to take the focus" 30 focus_on_view 1

# Each press: the notification of the screen it brings, by the words it begins with and how many
# times such a screen has come, this one included; then the screen must already be complete on
# the display.
press() {
  local words=$1 times=$2
  shift 2
  xdotool key space
  poll "the notification '$words' (time $times)" 30 notified "$words" "$times"
  xs_shot
  screen_is "$@" || fail "'$words' was announced before its screen was complete"
}

press "如图所示" 1 rules
press "下面我们开始游戏" 1 choice
press "为了增加难度" 1 reveal
xdotool key alt+h
xdotool key a
poll "the About box" 30 about_open
xdotool key Escape
poll "the About box to close" 30 about_closed
poll "the view to take the focus again" 30 focus_on_view 2
press "请移动" 1 first-step
for cards in 8 7 6 5 4 3 2; do press "可知您当前不在下面车厢" $((9 - cards)) removal "$cards"; done
press "毫无疑问" 1 arrival
press "游 戏 结 束" 1 game-over
kill "$xs_app" 2>/dev/null

/usr/bin/python3 -B "$a11y_dir/atspi-check.py" "$xs_work/events" || fail "assistive technology was not told what the screens say"
echo "every screen was announced once, complete, in order"
