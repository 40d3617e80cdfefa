#!/usr/bin/env bash
# A broken install that stops the game says why in a message box too, for a player who started it from the desktop.
source "$(dirname "$0")/lib.sh"

# The game finds its data beside itself: a copy of it, beside data of which one file is damaged.
mkdir -p "$work/game/data"
cp "$game" "$work/game/sideways"
for entry in "$(dirname "$game")"/data/*; do ln -s "$(readlink -f "$entry")" "$work/game/data/"; done
rm "$work/game/data/Xml"
mkdir "$work/game/data/Xml"
for entry in "$(dirname "$game")"/data/Xml/*; do ln -s "$(readlink -f "$entry")" "$work/game/data/Xml/"; done
rm "$work/game/data/Xml/Services.xml"
grep -v StartLevel5Token "$(dirname "$game")/data/Xml/Services.xml" >"$work/game/data/Xml/Services.xml"

start_server
"$work/game/sideways" --data-dir "$work/data" >"$log" 2>&1 &
game_pid=$!
said() { grep -q '^error: .*missing service setting "StartLevel5Token"' "$log"; }
poll "the message on stderr" said
box() { box=$(xdotool search --onlyvisible --name '^Think Sideways$' 2>/dev/null | head -n 1) && [[ -n $box ]]; }
poll "the message box" box
running || fail "the game ended without waiting for the box to be read"
xdotool windowfocus --sync "$box" key Return
poll "the game to end" exited
status=0
wait "$game_pid" || status=$?
game_pid=''
((status == 1)) || fail "the game exited with status $status"

# A game ended while its box is up takes the box with it: SDL shows it from a process of its own.
"$work/game/sideways" --data-dir "$work/data" >"$log" 2>&1 &
game_pid=$!
poll "the message box again" box
kill -TERM "$game_pid"
poll "the game to end on SIGTERM" exited
game_pid=''
no_box() { ! box; }
poll "the box to close with the game" no_box

# A long message is wrapped to the screen, as SDL sizes its box to the longest line: here, one that asks the player to
# type a command with the folder's whole name in it.
open=$work/a-folder-with-a-rather-long-name/for-the-progress-of-think-sideways
mkdir -p "$open"
chmod 777 "$open"
"$game" --data-dir "$open" >"$log" 2>&1 &
game_pid=$!
said() { grep -q "close it with \"chmod go-w $open\"" "$log"; }
poll "the message on stderr" said
poll "the long message's box" box
screen_width=$(xwininfo -root | awk '$1 == "Width:" { print $2 }')
read -r left width < <(xwininfo -id "$box" | awk '$1 == "Absolute" && $3 == "X:" { x = $4 } $1 == "Width:" { print x, $2 }')
((left >= 0 && left + width <= screen_width)) ||
    fail "the box spans $left to $((left + width)) on a screen $screen_width wide"
xdotool windowfocus --sync "$box" key Return
poll "the game to end" exited
game_pid=''
