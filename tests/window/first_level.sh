#!/usr/bin/env bash
# A new player wins the first level, moves on, quits, and comes back to the second. A hang-up saves and quits too.
source "$(dirname "$0")/lib.sh"

start_game
wait_until at_position 1
tap Girl
wait_until shown Disturbed
drag Window Window+-1,0
wait_until won
wait_until still WinPanel/NextLevel
tap WinPanel/NextLevel
wait_until at_position 2
quit_game

start_game
wait_until at_position 2
quit_game INT

start_game
wait_until at_position 2
quit_game HUP
grep -q '^analytics logout ' "$work/data/events.log" || fail "the hang-up did not let the game quit as usual"
