#!/usr/bin/env bash
# The installed game runs from any folder, and says what is wrong with a bad start. Takes the build folder; damages
# only its own installed copy.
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
expect fails '--data-dir: an empty name is no folder.*' --data-dir ''
if ((EUID == 0)); then
    # An account that has no entry, so no home folder, and no variable that names one.
    chmod a+rX "$work" && chmod -R a+rX "$work/usr"
    run_as_nobody() { setpriv --reuid 54321 --regid 54321 --clear-groups env -u HOME -u XDG_DATA_HOME "$@"; }
    output=$(run_as_nobody "$work/usr/bin/sideways" --frames 5 2>&1) && outcome=runs || outcome=fails
    [[ $outcome == fails && $output == *"set HOME or XDG_DATA_HOME"* && ! -e /.local/share/think-sideways ]] ||
        { echo "with no home folder, the game $outcome and prints: $output" >&2; exit 1; }
fi
SDL_AUDIODRIVER=absent expect runs "warning: ${line}audio$line"
SDL_VIDEODRIVER=absent expect fails 'error: Cannot open a window.*'
expect fails '--screen: "750x".*' --screen 750x
expect fails '--language: "Elvish".*Japanese.*' --language Elvish
expect fails '--position requires --debug.*' --position 3
# A broken install stops at the start, naming the file and the setting, or plays on and says what is missing.
data=$work/usr/share/think-sideways
cp "$data/Xml/LevelOrder1.xml" "$work/order"
head -c 300 "$work/order" >"$data/Xml/LevelOrder1.xml"
expect fails "error: ${line}Xml/LevelOrder1.xml:[0-9]+: $line"
mv "$work/order" "$data/Xml/LevelOrder1.xml"
cp "$data/Xml/Services.xml" "$work/services"
grep -v StartLevel5Token "$work/services" >"$data/Xml/Services.xml"
expect fails "error: ${line}Xml/Services.xml: missing service setting \"StartLevel5Token\""
mv "$work/services" "$data/Xml/Services.xml"
cp "$data/sound/right.wav" "$work/right.wav"
echo junk >"$data/sound/right.wav"
expect runs "error: ${line}sound/right.wav has 5 bytes, not the [0-9]+ that were installed
error: ${line}sound/right.wav: cannot load the sound$line"
mv "$work/right.wav" "$data/sound/right.wav"
echo '<Object' >"$work/usr/share/think-sideways/Main.xml"
expect fails "error: ${line}Main.xml:$line"
