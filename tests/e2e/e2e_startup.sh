#!/usr/bin/env bash
# Starting the real game in a fresh folder: the default save file, and the
# start-ups that cannot finish.
source "$(dirname "$0")/xsession.sh"
start_x

# A first start writes the default file and shows the home screen.
with_sounds
start_game
wait_for_screen_count 1
home=$(screen_window)
is_default_savefile "$FOLDER/Savefile.txt" || fail "the default save file differs"
close_window "$home"
expect_exit 0 "closing the home screen did not end the game cleanly"
pass "a first start writes the default save file"

# A save file with an invalid level stops the start with an error box.
printf '%s\r\n' Ann 5 0 x '0 owned' '0 owned' '0 owned' '0 owned' FALSE x 1 lots x FALSE FALSE >"$FOLDER/Savefile.txt"
before=$(md5sum <"$FOLDER/Savefile.txt")
start_game
box=$(wait_for_box "Application Error")
press_ok "$box"
expect_exit 1 "an invalid level did not end the start with exit code 1"
grep -q "'lots' is not a valid integer value" "$WORK/game.log" || fail "the reason was not told"
[ "$(md5sum <"$FOLDER/Savefile.txt")" = "$before" ] || fail "the save file was changed"
pass "an invalid level stops the start and leaves the file alone"

# Without its shop sound the game does not start.
rm "$FOLDER/buy.wav"
rm "$FOLDER/Savefile.txt"
start_game
box=$(wait_for_box "Application Error")
press_ok "$box"
expect_exit 1 "a missing buy.wav did not end the start with exit code 1"
grep -q "File not found" "$WORK/game.log" || fail "the reason was not told"
pass "a missing sound stops the start"
