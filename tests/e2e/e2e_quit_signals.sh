#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real game as closing its home screen
# does: exit code 0, the save file intact, nothing left in the folder.
source "$(dirname "$0")/xsession.sh"
start_x
with_sounds

# The game as a desktop launcher starts it: no signal ignored from the start
# (a background job of this script would ignore SIGINT).
start_game_from_desktop() {
    (cd "$FOLDER" && exec env --default-signal=INT,HUP "$GAME") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    PIDS+=("$GAME_PID")
}

for signal in TERM INT HUP; do
    with_coins 25
    cp "$FOLDER/Savefile.txt" "$WORK/Savefile.before"
    names=$(ls -A "$FOLDER")
    start_game_from_desktop
    wait_for_screen_count 1
    kill -s "$signal" "$GAME_PID"
    expect_exit 0 "SIG$signal did not end the game cleanly"
    cmp -s "$FOLDER/Savefile.txt" "$WORK/Savefile.before" || fail "SIG$signal: Savefile.txt changed"
    [ "$(ls -A "$FOLDER")" = "$names" ] || fail "SIG$signal: the game left something in its folder"
    pass "SIG$signal ends the game with exit code 0 and the save file intact"
done
