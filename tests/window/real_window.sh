#!/usr/bin/env bash
# Plays the real program under Xvfb with real pointer and key events, and reads the outcome from its save file.
# Usage: xvfb-run real_window.sh GAME CONFIG_HEADER
set -euo pipefail
game=$1
coin_code=$(grep -oP '"\K\d{6}(?=", +// 12000 coins)' "$2")
export XDG_DATA_HOME XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb
XDG_DATA_HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$XDG_DATA_HOME
save=$XDG_DATA_HOME/vuveda/SaveGame.json
log=$XDG_DATA_HOME/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

launch() {
    : >"$log"
    "$game" 2>>"$log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vuveda$')
    # The ads are asked for once frames run.
    timeout 60 sh -c "until grep -q ' ad ' '$log'; do sleep 0.1; done"
    xdotool windowfocus "$window"
    sleep 1
}

quit() {
    sleep 0.5
    kill "-$1" "$pid"
    wait "$pid"
    if grep -E '\.qml|qt\.svg' "$log"; then exit 1; fi
}

# A spot on the canvas, how many times, and the pause after each.
tap() {
    xdotool mousemove --window "$window" $((640 + $1)) $((360 - $2))
    for _ in $(seq "${3:-1}"); do
        xdotool click --delay 0 1 sleep "${4:-0.9}"
    done
}
read_lines() { tap 0 -240 "$1" 0.25; sleep 0.7; }

expect() {
    grep -qF "$1" "$save" || { echo "The save lacks $1: $(cat "$save")"; exit 1; }
}
prepare() { echo "{\"lang\":\"eng\",$1}" >"$save"; }

echo "A first launch: the language screen and the prologue"
launch
tap 145 -274
read_lines 10
quit TERM
expect '"lang":"portu","player":"tovan","quest_tovan":1,'

echo "A restart resumes on the map, where the dining room is open"
launch
tap 440 150
read_lines 13
quit INT
expect '"quest_tovan":2,'

echo "A typed gift code, then the exam's dropdowns"
prepare '"player":"tamsk","quest_tamsk":1'
launch
tap 140 -252
tap 0 -30
tap -150 104
xdotool type --delay 60 "$coin_code"
tap 260 104
tap 524 -252
tap -320 160
read_lines 4
part=0
for option in 4 3 6 1 2 5; do
    tap 356 $((282 - 90 * part++)) 1 0.6
    tap 356 $((270 - 90 * option)) 1 0.4
done
tap 356 -274
read_lines 6
quit HUP
expect '"money":12000,'
expect '"quest_tamsk":2,'

echo "A fight: hamrik at the gate"
prepare '"player":"hamrik","quest_hamrik":2,"quest_dravo":1,"open_grenmor_titan":true'
launch
tap 524 -252
tap 470 -140
tap 450 140
read_lines 1
tap 566 290
tap 0 -190 26 0.06
sleep 7
tap 440 -292
tap 566 290
read_lines 8
quit TERM
expect '"quest_hamrik":3,'
