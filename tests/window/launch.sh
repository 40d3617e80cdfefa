#!/usr/bin/env bash
# The installed game runs from any folder, and says what is wrong with a bad start. Takes the build folder.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/usr" >/dev/null
cd /
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software XDG_DATA_HOME=$work/home

# expect runs|fails PATTERN [OPTION...]: the pattern must match all that the game prints.
expect() {
    local output outcome=runs
    output=$("$work/usr/bin/sideways" --frames 5 "${@:3}" 2>&1) || outcome=fails
    [[ $outcome == "$1" && $output =~ ^$2$ ]] && return
    echo "line ${BASH_LINENO[0]}: the game $outcome and prints: $output" >&2
    exit 1
}
line=$'[^\n]*'

expect runs ''
test -s "$XDG_DATA_HOME/think-sideways/settings.db"
expect runs "warning: $line/dev/null/data$line" --data-dir /dev/null/data
SDL_AUDIODRIVER=absent expect runs "warning: ${line}audio$line"
SDL_VIDEODRIVER=absent expect fails 'error: Cannot open a window.*'
expect fails '--screen: "750x".*' --screen 750x
expect fails '--language: "Elvish".*Japanese.*' --language Elvish
expect fails '--position requires --debug.*' --position 3
echo '<Object' >"$work/usr/share/think-sideways/Main.xml"
expect fails "error: ${line}Main.xml:$line"
