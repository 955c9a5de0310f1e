#!/usr/bin/env bash
# Talks to the playtest tool as a script would. Usage: playtest.sh PLAYTEST
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

mapfile -t answers < <(printf '%s\n' look 'tap Nothing' 'wait soon' 'tap Lang_eng' 'wait 1' | "$1" --data "$data/new" --seed 1)
expect() {
    [[ ${answers[$1]} == *"$2"* ]] || { echo "Answer $1 lacks $2: ${answers[$1]}"; exit 1; }
}
expect 0 '{"ok":true,"screen":"Lang","video":null,"texts":["Русский",'
expect 1 '{"ok":false,"screen":"Lang",'
expect 2 '{"ok":false,'
expect 4 '"screen":"Story0","video":null,"texts":["Instructor",'
expect 4 '"cast/tovan_listening"'
expect 4 '"buttons":[{"name":"Story0","x":0,"y":-240,"picture":null}]}'
grep -qF '"lang":"eng"' "$data/new/SaveGame.json"
