#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real game as closing its home screen
# does: exit code 0, the save file intact, nothing left in the folder. Unlike
# a close they ask nobody: a save that fails, or a box on the screen, does not
# keep the game running.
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

# Nobody may be there to answer a box when the game is told to stop: with a
# folder where Savefile.txt should be, each signal ends the game all the same,
# with exit code 1 and the error on standard error.
for signal in TERM INT HUP; do
    start_game_from_desktop
    wait_for_screen_count 1
    with_save_file_a_folder
    kill -s "$signal" "$GAME_PID"
    expect_exit 1 "SIG$signal with a save that fails"
    expect_save_error_told "SIG$signal"
    rmdir "$FOLDER/Savefile.txt"
    pass "SIG$signal with a save that fails ends the game with exit code 1 and the error on standard error"
done

# A signal that comes while a box waits for the player (its own event loop
# runs the game then) still ends the game: here the error box of a close whose
# save failed, and the question that follows it. The signal's own save is
# tried once: where it goes through, the exit code is 0.
#   box       save file at the signal  exit code
rows=(
    "Error    a_folder                 1"
    "Question a_folder                 1"
    "Error    mended                   0"
)
for row in "${rows[@]}"; do
    read -r box savefile code <<<"$row"
    with_coins 25
    start_game_from_desktop
    wait_for_screen_count 1
    with_save_file_a_folder
    close_window "$(screen_window)"
    error_box=$(wait_for_box Error)
    if [ "$box" = Question ]; then
        press_ok "$error_box"
        wait_for_box Zephyrand >/dev/null
    fi
    if [ "$savefile" = mended ]; then
        rmdir "$FOLDER/Savefile.txt"
        with_coins 0
    fi
    kill -TERM "$GAME_PID"
    expect_exit "$code" "SIGTERM with the $box box open and the save file $savefile"
    if [ "$savefile" = mended ]; then
        [ "$(savefile_line 2)" = 25 ] || fail "SIGTERM with the $box box open: the file has $(savefile_line 2) coins, expected 25"
    else
        expect_save_error_told "SIGTERM with the $box box open"
        rmdir "$FOLDER/Savefile.txt"
    fi
    pass "SIGTERM with the $box box of a failed close open and the save file $savefile ends the game with exit code $code"
done
