#!/usr/bin/env bash
# A whole performance heard through the screen reader Orca on the real accessibility bus: the
# start, every press to the game-over screen, and the About box on the way. Each step waits for
# what Orca says before the next key; at the end orca-speech.py checks every utterance of the run
# and prints them. Exits 77 when a tool is missing.
set -uo pipefail

program=${1:?usage: orca-performance.sh PROGRAM}
source "$(dirname "$0")/../support/x-session.sh"
source "$(dirname "$0")/../support/a11y-session.sh"

# A failure shows what Orca last heard and where it was.
xs_on_fail() { [[ -n ${a11y_orca:-} ]] && a11y_show_orca; }

xs_start_display
a11y_start_buses
a11y_start_orca

# Types a key, writing down first how many lines Orca's debug file has: what Orca says from there
# on answers this key. Orca's own echo of the key cannot mark that place, since the program can
# answer before Orca hears of the key (see orca-speech.py).
key() {
  wc -l <"$xs_work/orca.log" >>"$xs_work/keys"
  xdotool key "$1"
}

# Waits until Orca has said the text (the start of an utterance) the given number of times.
said() {
  local text=$1 times=$2
  poll "Orca to say '$text' (time $times)" 60 a11y_said_at_least "$text" "$times"
}
a11y_said_at_least() { (($(a11y_said_count "$1") >= $2)); }

xs_start_program "$program"
said "Zenkaro" 1

# Each press, and what Orca says of the screen it brings: its first line, and how many times a
# screen that begins so has come, this one included.
press() {
  key space
  said "$1" "$2"
}

press "如图所示" 1
press "下面我们开始游戏" 1
press "为了增加难度" 1
key alt+h
said "关于 Zenkaro(A)..." 1
key a
poll "the About box" 30 about_open
said "确定 push button." 1
key Escape
poll "the About box to close" 30 about_closed
said "为了增加难度" 2
press "请移动" 1
for removal in 1 2 3 4 5 6 7; do press "可知您当前不在下面车厢" "$removal"; done
press "毫无疑问" 1
press "游 戏 结 束" 1

a11y_stop_orca
kill "$xs_app" 2>/dev/null
/usr/bin/python3 -B "$a11y_dir/orca-speech.py" "$xs_work/orca.log" "$xs_work/keys" || fail "Orca did not say what the screens say"
echo "Orca said every screen once, in order"
