# Plays the real window with real mouse and key events, on an X server of its own. Source it from a bash script whose
# first argument is the game (default: build/sideways); first_level.sh and controls.sh are examples.
#
#   start_game [OPTION...]    always with --debug, and with the same data folder until the script ends
#   quit_game [SIGNAL]        fails unless the game exits cleanly and has logged no error
#   tap PLACE                 drag PLACE PLACE [STEPS]
#   press PLACE               move PLACE [STEPS]            release
#   rest PLACE                lift_resting                  the other finger
#   key KEY                   hold_key KEY                  release_key KEY       X names: Left, Up, q, e, Return
#   type_text TEXT            flip                          wait_frames N
#   wait_until CONDITION      shown NAME, hidden NAME, still NAME, won, at_position N, or any command
#   shot FILE.png             needs ImageMagick
#
# A PLACE is Name or Parent/Name, either with an offset in world units (Name+0.5,-1), or a world point (@1.5,-2).
# Nothing here waits on the wall clock: with --debug, F2 makes the game log its scene, and that is what is polled.
set -euo pipefail
export LC_ALL=C

game=${1:-$(dirname "${BASH_SOURCE[0]}")/../../build/sideways}
patience=${PATIENCE:-90}
work=$(mktemp -d)
log=$work/log
scene=$work/scene
game_pid='' server_pid=''

# With no graphics card the game draws in software of its own accord, and that is what is tried. Under Xvfb a card is
# of no use, and its GL drivers leak, so then SDL's software renderer is asked for. SDL_RENDER_DRIVER=opengl tries GL,
# drawn by the processor under Xvfb, as a card would draw it.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
if [[ -z ${SDL_RENDER_DRIVER:-} ]] && { compgen -G '/dev/dri/renderD*' || [[ -e /dev/nvidia0 ]]; } >/dev/null; then
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
fi
export DBUS_SESSION_BUS_ADDRESS=disabled: XMODIFIERS=@im=none

clean_up() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" || true
    [[ -z $server_pid ]] || kill "$server_pid" || true
    wait
    rm -rf "$work"
} 2>/dev/null
trap clean_up EXIT

fail() {
    echo "${BASH_SOURCE[-1]}:${BASH_LINENO[-2]}: $*" >&2
    grep -sv '^debug: scene ' "$log" | tail -n 40 >&2
    exit 1
}

running() { kill -0 "$game_pid" 2>/dev/null; }
exited() { ! running; }

# poll WHAT COMMAND...: repeats the command until it succeeds.
poll() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        [[ -z $game_pid || $1 == exited ]] || running || fail "the game ended while waiting for: $what"
        ((SECONDS < deadline)) || fail "gave up waiting for: $what"
        sleep 0.01
    done
}

start_server() {
    Xvfb -displayfd 3 -screen 0 640x900x24 -nolisten tcp -noreset 3>"$work/display" 2>"$log" &
    server_pid=$!
    poll "the X server" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

# With no window manager, nobody else gives the window the keyboard.
focus_window() {
    window=$(xdotool search --onlyvisible --name 'Think Sideways') && xdotool windowfocus "$window"
} 2>/dev/null

# SDL may replace its window while it starts, losing the focus and any key sent so far.
answers() { grep -q '^debug: scene frame ' "$log" || { focus_window && xdotool key F2 && sleep 0.2 && false; }; }

start_game() {
    [[ -n $server_pid ]] || start_server
    : >"$log"
    # Background jobs start with SIGINT ignored.
    env --default-signal=INT "$game" --debug --language English --data-dir "$work/data" "$@" >>"$log" 2>&1 &
    game_pid=$!
    poll "the window" answers
    # A test of GL must not pass on the game's own drawing.
    [[ ${SDL_RENDER_DRIVER:-} != opengl ]] || grep -q '^debug: drawing with opengl$' "$log" ||
        fail "the game does not draw with GL"
    wait_frames 2
}

quit_game() {
    kill -"${1:-TERM}" "$game_pid"
    poll "the game to quit" exited
    local status=0
    wait "$game_pid" || status=$?
    game_pid=''
    ((status == 0)) || fail "the game exited with status $status"
    ! grep -q '^error: ' "$log" || fail "the game logged an error"
}

read_scene() {
    tail -c "+$1" "$log" | awk '$2 == "scene" { if ($3 == "axes") n = 0; line[n++] = substr($0, 14) }
        $2 == "scene" && $3 == "frame" { for (i = 0; i < n; i++) print line[i]; found = 1; exit }
        END { exit !found }' >"$scene" || ((PIPESTATUS[1] == 0))
}

# Refreshes $scene, as of a frame that ran after everything sent so far.
look() {
    local from=$(($(stat -c %s "$log") + 1))
    xdotool key F2
    poll "the scene" read_scene "$from"
}

fact() { awk -v name="$1" '$1 == name { print $2 }' "$scene"; }

# Prints "x y free|covered" for the first active object of that name, the level's before the panels'. A name may hold
# spaces, so the path is all that follows the fourth field.
object() {
    awk -v pattern="/${1//\//(/.*)?/}\$" '$1 == "object" {
            path = $0; sub(/^([^ ]+ ){4}/, "", path)
            if (path ~ pattern) { print $2, $3, $4; found = 1; exit } }
        END { exit !found }' "$scene"
}

shown() { object "$1" >/dev/null; }
hidden() { ! shown "$1"; }
won() { [[ $(fact won) == true ]]; }
at_position() { (($(fact position) == $1)); }
reached_frame() { (($(fact frame) >= $1)); }
pressable() { [[ $1 == @* || $(object "${1%%+*}") == *free ]]; }

still() {
    local before
    before=$(object "$1") && wait_frames 6 && [[ $(object "$1") == "$before" ]]
}

look_and() { look && "$@"; }
wait_until() { poll "$*" look_and "$@"; }

wait_frames() {
    look
    wait_until reached_frame $(($(fact frame) + $1))
}

# Prints a place in the window's pixels, however the picture is turned.
locate() {
    local base='0 0' offset=0,0
    [[ $1 != *[@+]* ]] || offset=${1#*[@+]}
    [[ $1 == @* ]] || base=$(object "${1%%+*}") || fail "there is no active ${1%%+*}"
    awk -v base="$base" -v offset="$offset" '$1 == "axes" {
        split(base, b, " "); split(offset, o, ","); x = b[1] + o[1]; y = b[2] + o[2]
        printf "%d %d\n", $2 + x * $4 + y * $5, $3 + x * $5 - y * $4 }' "$scene"
}

point_at() {
    wait_until pressable "$1"
    pointer=$(locate "$1")
    xdotool mousemove --window "$window" "${pointer% *}" "${pointer#* }"
}

press() { point_at "$1" && xdotool mousedown 1 && look; }
release() { xdotool mouseup 1 && wait_frames 2; }
tap() { point_at "$1" && xdotool click 1 && wait_frames 2; }
rest() { point_at "$1" && xdotool click 3 && look; }
lift_resting() { xdotool click 3 && look; }

move() {
    local from=$pointer steps=${2:-10} step
    look
    pointer=$(locate "$1")
    for ((step = 1; step <= steps; step++)); do
        xdotool mousemove --window "$window" $((${from% *} + (${pointer% *} - ${from% *}) * step / steps)) \
            $((${from#* } + (${pointer#* } - ${from#* }) * step / steps))
        look
    done
}

drag() {
    press "$1"
    move "$2" "${3:-10}"
    release
}

key() { xdotool key "$1" && look; }
hold_key() { xdotool keydown "$1" && look; }
release_key() { xdotool keyup "$1" && look; }
type_text() { xdotool type -- "$1" && look; }
flip() { key f && wait_frames 32; }
shot() { wait_frames 4 && import -window "$window" "$1"; }
