#!/usr/bin/env bash
# A player's session with the real game: real keys and clicks in a real X
# server, checked in Savefile.txt.
source "$(dirname "$0")/xsession.sh"
start_x
with_sounds
start_game
wait_for_screen_count 1
home=$(screen_window)

# The name is saved as it is typed.
click "$home" "${HOME_PROFILE_TAB[@]}"
click "$home" "${HOME_PLAYER_NAME[@]}"
type_text "$home" "Ann Lee"
expect_line 1 "Ann Lee"
pass "typing the name saves it"

# The capital-letters switch is saved when flipped.
click "$home" "${HOME_SWITCH[@]}"
expect_line 9 TRUE
pass "flipping the switch saves it"

close_window "$home"
expect_exit 0 "closing the home screen did not end the game cleanly"
expect_line 1 "Ann Lee"
expect_line 9 TRUE
pass "the progress is kept after closing the game"
