#!/usr/bin/env bash
# The mouse and the keys stand in for a phone's fingers and keyboard.
source "$(dirname "$0")/lib.sh"

# A pinch and a typed answer, with the phone upside down.
start_game --position 20
flip
tap SpitBall
wait_until still LittlePaper
rest LittlePaper+-0.7,0
drag LittlePaper+0.7,0 LittlePaper
lift_resting
wait_until shown Sure
tap Answer
type_text 197
key BackSpace
key Return
tap Sure
wait_until won
quit_game

walked_right() { awk -v from="$start" -v to="$(object Player)" 'BEGIN { exit !(to + 0 > from + 0.2) }'; }

start_game --position 17
wait_until still Player
start=$(object Player)
hold_key Right
wait_until walked_right
release_key Right
quit_game

# A name with a space in it is found like any other: the trick list's scroll view.
start_game --position 102
tap OtherLevel
wait_until still "Scroll View/LevelIndex1"
tap TrickInterfacePanel/ReturnBtn
wait_until hidden "Scroll View"
quit_game
