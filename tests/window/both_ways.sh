#!/usr/bin/env bash
# The game's own drawing and GL's give the same picture of the first level. Takes the game and picture_diff.
source "$(dirname "$0")/lib.sh"
compare=$2

start_server
# draw RUN WAY ENV...: runs the game in that environment, which must draw with WAY, and keeps its last picture.
draw() {
    local run=$1 way=$2
    shift 2
    env "$@" "$game" --debug --language English --data-dir "$work/$run" --frames 120 --picture "$work/$run.png" \
        >"$work/$run.log" 2>&1 || { cat "$work/$run.log" >&2; fail "the game failed in $run"; }
    grep -q "^debug: drawing with $way\$" "$work/$run.log" || fail "$run did not draw with $way"
    ! grep -q '^error: ' "$work/$run.log" || { grep '^error: ' "$work/$run.log" >&2; fail "$run logged an error"; }
}
draw own software -u SDL_RENDER_DRIVER
# An empty choice is no choice: GL would cost a core and three times the memory.
draw empty software SDL_RENDER_DRIVER=
draw gl opengl SDL_RENDER_DRIVER=opengl
"$compare" "$work/own.png" "$work/gl.png" || fail "GL's picture is not the game's own"
