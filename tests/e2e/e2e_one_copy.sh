#!/usr/bin/env bash
# One running game per game folder: a second launch there brings the screen
# the player is on forward and ends, leaving the keyboard where it was; a
# flood of launches leaves the game playable; a launch that cannot reach the
# game or program holding the folder says so; a killed game does not stop the
# next launch, and games in different folders run side by side.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
with_coins 1500
start_playing

active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# The game screen the desktop stacks over the others.
topmost_screen() {
    local id top=
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        if screen_window | grep -qx "$((id))"; then
            top=$((id))
        fi
    done
    echo "$top"
}

in_front_with_the_keyboard() {
    active_is "$1" && [ "$(topmost_screen)" = "$1" ]
}

milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

# A second launch ends within a second. Under the sanitizers the leak check at
# the end of every process alone takes about 0.4 s, so it gets two.
within=1000
if ldd "$GAME" | grep -q libasan; then
    within=2000
fi

# Launches the game again in the game folder, as a second click on the menu
# entry does, and sees it end at once with exit code 0, showing nothing.
second_launch() {
    local started code=0 took
    started=$(milliseconds)
    (cd "$FOLDER" && exec timeout 10 "$GAME" "$@") >"$WORK/second.log" 2>&1 || code=$?
    took=$(($(milliseconds) - started))
    [ "$code" -eq 0 ] || fail "the second launch ended with exit code $code: $(cat "$WORK/second.log")"
    [ "$took" -lt "$within" ] || fail "the second launch took $took ms to end"
}

# The alien shop covers the home screen and has the keyboard.
open_alien_shop
wait_for_screen_count 2
shop=$(screen_window | grep -vx "$HOME_WINDOW")
eventually in_front_with_the_keyboard "$shop" || fail "the alien shop did not get the keyboard"

# A second launch in the same folder leaves the player on the shop.
cp "$FOLDER/Savefile.txt" "$WORK/Savefile.before"
second_launch
sleep 0.5
in_front_with_the_keyboard "$shop" || fail "the second launch took the player off the alien shop"
shows_screens 2 || fail "the second launch showed a screen of its own"
cmp -s "$FOLDER/Savefile.txt" "$WORK/Savefile.before" || fail "the second launch changed Savefile.txt"
game_running || fail "the running game ended"
pass "a second launch in the same folder leaves the screen the player is on in front and ends with exit code 0"

# During a typing game the keys the player types still go to the entry.
leave "Get More Aliens"
wait_for_screen_count 1
start_typing_game Easy
wait_for_screen_count 2
typing=$(screen_window | grep -vx "$HOME_WINDOW")
eventually in_front_with_the_keyboard "$typing" || fail "the typing screen did not get the keyboard"
word=$(text_once_shown "Typing Easy" "about:Word to type")
xdotool type --delay 40 "${word:0:2}"
second_launch
xdotool type --delay 40 "${word:2}"
expect_shown "Typing Easy" "after:Coins:" 4
in_front_with_the_keyboard "$typing" || fail "the second launch took the keyboard from the typing screen"
pass "a second launch during a typing game leaves the keys to the entry"
leave "Typing Easy"
wait_for_screen_count 1

# A launch that names the game folder from elsewhere finds the game there
# too, and brings it back from where the player minimized it: the shop in
# front, with the home screen under it.
open_alien_shop
wait_for_screen_count 2
eventually in_front_with_the_keyboard "$shop" || fail "the alien shop did not get the keyboard again"
cp "$FOLDER/Savefile.txt" "$WORK/Savefile.before"
xdotool windowminimize --sync "$shop"
xdotool windowminimize --sync "$HOME_WINDOW"
wait_for_screen_count 0
(cd "$WORK" && exec timeout 10 "$GAME" --game-folder "$FOLDER/.") >"$WORK/second.log" 2>&1 ||
    fail "the launch with --game-folder did not end with exit code 0"
eventually in_front_with_the_keyboard "$shop" || fail "the minimized alien shop did not come back in front"
wait_for_screen_count 2
cmp -s "$FOLDER/Savefile.txt" "$WORK/Savefile.before" || fail "the launch with --game-folder changed Savefile.txt"
pass "a launch naming the game folder brings a minimized game back"

# Two thousand launches at once bring a minimized game back, and it answers
# the player at once.
socket=$(compgen -G "$XDG_RUNTIME_DIR/zephyrand-*")
xdotool windowminimize --sync "$shop"
xdotool windowminimize --sync "$HOME_WINDOW"
wait_for_screen_count 0
/usr/bin/python3 - "$socket" <<'PYTHON' || fail "the game did not take the flood of launches"
import socket
import sys

for _ in range(2000):
    launch = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    launch.connect(sys.argv[1])
    launch.close()
PYTHON
eventually in_front_with_the_keyboard "$shop" || fail "the flood of launches did not bring the alien shop back"
wait_for_screen_count 2
leave "Get More Aliens"
wait_for_screen_count 1
eventually in_front_with_the_keyboard "$HOME_WINDOW" || fail "the home screen did not get the keyboard back"
open_tab Profile
type_into Profile role:text "Ann"
expect_shown Profile role:text "Ann"
pass "a flood of launches brings the game back and leaves it answering clicks and keys"

# A launch that cannot reach the game holding the folder (it looks for it in
# another runtime folder) says so on standard error and in a box, and ends
# with exit code 1.
told="Zephyrand is already running in $FOLDER"
mkdir -m 700 "$WORK/other-runtime"
(cd "$FOLDER" && XDG_RUNTIME_DIR="$WORK/other-runtime" exec timeout 20 "$GAME") >"$WORK/refused.log" 2>&1 &
refused=$!
box=$(wait_for_box "Application Error")
press_ok "$box"
code=0
wait "$refused" || code=$?
[ "$code" -eq 1 ] || fail "the launch that could not reach the game ended with exit code $code"
grep -qxF "$told" "$WORK/refused.log" || fail "the launch did not tell \"$told\": $(cat "$WORK/refused.log")"
game_running || fail "the running game ended"
pass "a launch that cannot reach the running game says so and ends with exit code 1"

# Without a display to show a box on, it is told on standard error alone.
code=0
(cd "$FOLDER" && XDG_RUNTIME_DIR="$WORK/other-runtime" QT_QPA_PLATFORM=offscreen exec timeout 10 "$GAME") \
    >"$WORK/refused.log" 2>&1 || code=$?
[ "$code" -eq 1 ] || fail "the launch without a display ended with exit code $code"
grep -qxF "$told" "$WORK/refused.log" || fail "the launch without a display did not tell \"$told\""
pass "without a display the refusal is told on standard error"

# A game in another folder runs beside the first.
other="$WORK/other"
mkdir "$other"
cp "$SOUNDS"/*.wav "$other/"
(cd "$other" && exec "$GAME") >"$WORK/other.log" 2>&1 &
other_pid=$!
PIDS+=("$other_pid")
wait_for_screen_count 2
other_home=$(screen_window | grep -vx -e "$HOME_WINDOW")
[ -f "$other/Savefile.txt" ] || fail "the game in the other folder did not write its save file"
close_window "$other_home"
code=0
for _ in $(seq 200); do kill -0 "$other_pid" 2>/dev/null && sleep 0.05; done
wait "$other_pid" || code=$?
[ "$code" -eq 0 ] || fail "the game in the other folder ended with exit code $code"
game_running || fail "the first game ended with the other"
pass "a game in another folder runs side by side"

# A folder another program has locked is named to the player.
# The lock is held by the very process started here (no child of its own to
# outlive it), and is held before the game is launched.
flock --no-fork "$other" sleep 60 &
locker=$!
PIDS+=("$locker")
await "the other program to lock $other" "" bash -c '! flock --nonblock "$1" true' _ "$other"
code=0
(cd "$other" && exec timeout 20 "$GAME") >"$WORK/refused.log" 2>&1 &
refused=$!
press_ok "$(wait_for_box "Application Error")"
wait "$refused" || code=$?
kill "$locker"
wait "$locker" 2>/dev/null || true
[ "$code" -eq 1 ] || fail "the launch in a locked folder ended with exit code $code"
grep -qxF "$other is locked by another program" "$WORK/refused.log" ||
    fail "the launch in a locked folder did not say so: $(cat "$WORK/refused.log")"
pass "a folder locked by another program is named to the player"

# A game killed outright leaves its socket behind; the next launch starts
# all the same, and leaves the folder as it found it.
names=$(ls -A "$FOLDER")
coins=$(savefile_line 2)
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
compgen -G "$XDG_RUNTIME_DIR/zephyrand-*" >/dev/null || fail "the killed game left no socket behind"
wait_for_screen_count 0
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
open_tab Profile
expect_shown Profile "after:Total Coins:" "$coins"
quit_game
[ "$(ls -A "$FOLDER")" = "$names" ] || fail "the game left something in its folder"
pass "a game killed outright does not stop the next launch"
