#!/usr/bin/env bash
# One running game per game folder: a second launch there brings the running
# game forward and ends, a killed game does not stop the next launch, and
# games in different folders run side by side.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
with_coins 1500
start_playing

active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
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

# The alien shop covers the home screen and has the keyboard.
open_alien_shop
wait_for_screen_count 2
shop=$(screen_window | grep -vx "$HOME_WINDOW")
eventually active_is "$shop" || fail "the alien shop did not get the keyboard"

# A second launch in the same folder.
cp "$FOLDER/Savefile.txt" "$WORK/Savefile.before"
started=$(milliseconds)
code=0
(cd "$FOLDER" && exec timeout 10 "$GAME") >"$WORK/second.log" 2>&1 || code=$?
took=$(($(milliseconds) - started))
[ "$code" -eq 0 ] || fail "the second launch ended with exit code $code"
[ "$took" -lt "$within" ] || fail "the second launch took $took ms to end"
eventually active_is "$HOME_WINDOW" || fail "the running game's home screen did not come to the front"
shows_screens 2 || fail "the second launch showed a screen of its own"
cmp -s "$FOLDER/Savefile.txt" "$WORK/Savefile.before" || fail "the second launch changed Savefile.txt"
game_running || fail "the running game ended"
pass "a second launch in the same folder brings the running game forward and ends with exit code 0"

# A launch that names the game folder from elsewhere finds the game there
# too, and brings it back from where the player minimized it.
xdotool windowminimize --sync "$HOME_WINDOW"
(cd "$WORK" && exec timeout 10 "$GAME" --game-folder "$FOLDER/.") >"$WORK/second.log" 2>&1 ||
    fail "the launch with --game-folder did not end with exit code 0"
eventually active_is "$HOME_WINDOW" || fail "the minimized home screen did not come back"
cmp -s "$FOLDER/Savefile.txt" "$WORK/Savefile.before" || fail "the launch with --game-folder changed Savefile.txt"
pass "a launch naming the game folder brings a minimized game back"

# A game in another folder runs beside the first.
other="$WORK/other"
mkdir "$other"
cp "$SOUNDS"/*.wav "$other/"
(cd "$other" && exec "$GAME") >"$WORK/other.log" 2>&1 &
other_pid=$!
PIDS+=("$other_pid")
wait_for_screen_count 3
other_home=$(screen_window | grep -vx -e "$HOME_WINDOW" -e "$shop")
[ -f "$other/Savefile.txt" ] || fail "the game in the other folder did not write its save file"
close_window "$other_home"
code=0
for _ in $(seq 200); do kill -0 "$other_pid" 2>/dev/null && sleep 0.05; done
wait "$other_pid" || code=$?
[ "$code" -eq 0 ] || fail "the game in the other folder ended with exit code $code"
game_running || fail "the first game ended with the other"
cmp -s "$FOLDER/Savefile.txt" "$WORK/Savefile.before" || fail "the other game changed the first game's Savefile.txt"
pass "a game in another folder runs side by side"

# A game killed outright leaves its socket behind; the next launch starts
# all the same, and leaves the folder as it found it.
names=$(ls -A "$FOLDER")
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
compgen -G "$XDG_RUNTIME_DIR/zephyrand-*" >/dev/null || fail "the killed game left no socket behind"
wait_for_screen_count 0
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
open_tab Profile
expect_shown Profile "after:Total Coins:" 1500
quit_game
[ "$(ls -A "$FOLDER")" = "$names" ] || fail "the game left something in its folder"
pass "a game killed outright does not stop the next launch"
