#!/usr/bin/env bash
# The data folder: one game at a time, a lock that no game holds named, a folder moved from under a running game held
# before it is written, anything but files in the place of the store or the log put by without a hang, and a folder
# named as a shell would read it. Takes the game.
set -euo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
other='' second=''
trap 'for held in $other $second; do kill -KILL "$held" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software HOME=$work/home
fail() { echo "line ${BASH_LINENO[0]}: $*" >&2; exit 1; }

# A second game on a folder that a running one holds refuses to start, and says why.
"$game" --debug --data-dir "$work/saves" --frames 1000000 2>"$work/first.log" &
other=$!
for _ in $(seq 600); do
    grep -qs "first frame shown" "$work/first.log" && break
    sleep 0.05
done
output=$("$game" --data-dir "$work/saves" --frames 5 2>&1) && fail "a second game started: $output"
[[ $output == *"already running with its progress in $work/saves"* ]] || fail "the second game printed: $output"
# Nothing done to what is in the folder lets one in: the lock is on the folder itself.
rm -f "$work/saves/lock"
mkdir "$work/saves/lock"
output=$("$game" --data-dir "$work/saves" --frames 5 2>&1) && fail "a second game started beside the first: $output"
rmdir "$work/saves/lock"
kill -TERM "$other"
wait "$other" || fail "the first game did not save and quit on SIGTERM: $(cat "$work/first.log")"
other=''
"$game" --data-dir "$work/saves" --frames 5 || fail "the folder stayed held after its game quit"

# A lock that no game holds, such as another account's on a folder that it may read, is named.
mkdir "$work/locked"
flock --no-fork "$work/locked" sleep 600 &
second=$!
for _ in $(seq 100); do grep -qs " FLOCK .*:$(stat -c %i "$work/locked") " /proc/locks && break; sleep 0.05; done
output=$("$game" --data-dir "$work/locked" --frames 5 2>&1) && fail "a game started on a locked folder: $output"
[[ $output == *"cannot keep its progress in $work/locked: sleep (process $second) holds it locked"* ]] ||
    fail "the game printed: $output"
kill -KILL "$second"
wait "$second" 2>/dev/null || true
second=''

# A folder moved away while its game runs, with a second game on the one that now stands there: the first writes
# nothing into the second's at its quit, and says that saving fails.
wait_for_first_frame() {
    for _ in $(seq 600); do
        grep -qs "first frame shown" "$1" && return
        sleep 0.05
    done
    fail "no first frame: $(cat "$1")"
}
"$game" --debug --data-dir "$work/moving" --frames 1000000 2>"$work/first.log" &
other=$!
wait_for_first_frame "$work/first.log"
mv "$work/moving" "$work/moved"
"$game" --debug --data-dir "$work/moving" --frames 1000000 2>"$work/second.log" &
second=$!
wait_for_first_frame "$work/second.log"
kill -TERM "$other"
wait "$other" || fail "the first game did not quit on SIGTERM: $(cat "$work/first.log")"
other=''
grep -q "Progress cannot be saved in $work/moving/settings.db: .*another copy of the game holds" "$work/first.log" ||
    fail "the first game printed: $(cat "$work/first.log")"
kill -TERM "$second"
wait "$second" || fail "the second game did not quit on SIGTERM: $(cat "$work/second.log")"
second=''

# A fifo in the place of the store or the log is put by; it used to hang the start for good.
mkdir -p "$work/odd"
mkfifo "$work/odd/settings.db" "$work/odd/events.log"
output=$(timeout 60 "$game" --data-dir "$work/odd" --frames 5 2>&1) || fail "the game did not run: $output"
[[ $(grep -c "not a regular file" <<<"$output") == 2 ]] || fail "the game printed: $output"

# Nor does one in the place of the store's log, which the game reads before its first frame.
"$game" --data-dir "$work/odd-log" --frames 5
mkfifo "$work/odd-log/settings.db-wal"
output=$(timeout 60 "$game" --data-dir "$work/odd-log" --frames 5 2>&1) || fail "the game did not run: $output"
[[ $output == *"settings.db-wal is not a regular file; it is kept as"* ]] || fail "the game printed: $output"

# A folder that others may write is refused, saying how to mend it; the game's own is closed to others, as an older
# version may have left it open. Whatever the umask, what the game makes is the player's alone.
mkdir -m 777 "$work/open"
output=$("$game" --data-dir "$work/open" --frames 5 2>&1) && fail "the game kept progress in an open folder: $output"
[[ $output == *"others can write in it"*"chmod go-w $work/open"* ]] || fail "the game printed: $output"
[[ ! -e $work/open/settings.db ]] || fail "the game wrote in an open folder"
own=$work/home/.local/share/think-sideways
mkdir -p "$own"
chmod 777 "$own"
(umask 000 && env -u XDG_DATA_HOME "$game" --frames 5 2>/dev/null) || fail "the game did not run in its own folder"
[[ $(stat -c %a "$own") == 700 ]] || fail "its own folder was left at $(stat -c %a "$own")"
open_files=$(find "$own" -perm /077)
[[ -z $open_files ]] || fail "others may use: $open_files"

# SIGTERM ends the game at any moment of its start.
for delay in 0 0.02 0.1 0.3; do
    "$game" --data-dir "$work/signals" --frames 1000000 2>/dev/null &
    other=$!
    sleep "$delay"
    kill -TERM "$other"
    timeout 20 tail --pid="$other" -f /dev/null || fail "SIGTERM after ${delay}s did not end the game"
    wait "$other" || true
    other=''
done

# "~" is the home folder, as in a shell; a relative folder is said in full.
mkdir -p "$work/home" "$work/here"
cd "$work/here"
"$game" --data-dir '~/saves' --frames 5
[[ -s $work/home/saves/settings.db && ! -e '~' ]] || fail "~/saves went to the wrong place"
output=$("$game" --data-dir relative --frames 5 2>&1)
[[ $output == "warning: progress is kept in $work/here/relative" ]] || fail "a relative folder printed: $output"
