#!/usr/bin/env bash
# A save of the name field that fails is told in one box, whatever the keys
# typed while it stays: the box leaves the keyboard in the name field, every
# key typed behind it is in the name, and the whole name is saved at the
# first key once the fault is gone.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
start_playing

open_tab Profile
type_into Profile role:text "A"
expect_line 1 A

with_save_file_a_folder
xdotool type --delay 40 "nn"
box=$(wait_for_box Error)
# Typed on at once and at a player's pace, with the box up.
xdotool type --delay 5 "LeeWithTwenty"
for key in K e y s; do
    sleep 0.3
    xdotool type "$key"
done
expect_shown Profile role:text "AnnLeeWithTwentyKeys"
[ "$(windows_named Error | wc -l)" -eq 1 ] || fail "$(windows_named Error | wc -l) boxes tell the same fault"
eventually screen_text focused Profile role:text || fail "the box took the keyboard from the name field"
pass "the failing saves are told in one box, and the keys typed behind it stay in the name"

rmdir "$FOLDER/Savefile.txt"
xdotool type "!"
expect_line 1 "AnnLeeWithTwentyKeys!"
pass "once the fault is gone, the next key saves the whole name"

press_ok "$box"
eventually test -z "$(windows_named Error)" || fail "the box did not close with Return"
quit_game
expect_line 1 "AnnLeeWithTwentyKeys!"
pass "the box closes with Return and the name is kept"
