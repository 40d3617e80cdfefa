#!/usr/bin/env bash
# Levels that need two fingers, the flip, the tilt, the clock or a drawn line are won with a mouse and keys alone.
source "$(dirname "$0")/lib.sh"

# play POSITION COMMAND: wins that level with the command.
play() {
    start_game --position "$1"
    "$2"
    wait_until won
    quit_game
}

two_fingers() { rest "$1" && drag "$2" "$3" && lift_resting; }

buckets() {
    drag red @-1,0
    drag blue @1.6,-2.5
    flip
    wait_frames 100
    flip
    tap Food
}

gift() {
    drag BoxRoot BoxRoot+1.8,0
    drag Key BoxRoot
    wait_until hidden Lock
    two_fingers Grips+0.3,0 Grips+-0.1,0 Grips+-2,0
}

circuit() { tap Switch && rest End1 && press End2 && wait_until won && release && lift_resting; }

chicken_leg() {
    drag DoorClose DoorClose+-1,0
    flip
    wait_until hidden Tong1
    flip
    drag Meat SleepGirl
}

clock() {
    until look_and won; do
        tap Retry && tap Time && type_text "$(date +%H%M)" && tap Sure
    done
}

bridge() {
    two_fingers Bridge_1+-0.2,0 Bridge_1+0.2,0 Bridge_1+1.8,0
    hold_key Right && wait_until won && release_key Right
}

cake() { tap Table && hold_key e && wait_until won && release_key e; }

cockroach() {
    two_fingers Cockroach_Big+-0.5,0.6 Cockroach_Big+1.2,-1 Cockroach_Big
    wait_until shown Cockroach_Small
    drag Slipper Cockroach_Small
}

tutu() { press @-1.7,-0.35 && move @-2,-0.9 && move @-0.7,-0.9 && move @-1,-0.35 && release; }

packing() {
    for thing in Stocking_1 Stocking_2 RubberBand; do drag $thing Player; done
    drag Cat Packsack
    two_fingers Blanket+-0.6,0 Blanket+0.6,0 Blanket
    drag Blanket Packsack
}

play 26 buckets
play 27 gift
play 35 circuit
play 44 chicken_leg
play 50 clock
play 51 bridge
play 57 cake
play 65 cockroach
play 85 tutu
play 93 packing
