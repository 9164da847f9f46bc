#!/usr/bin/env bash
# A player's session with the real game: real keys and clicks in a real X
# server, what the screens show read as a screen reader reads it, and the
# progress checked in Savefile.txt.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
start_playing

# A typing game deals a string of the difficulty's length with its reward
# already counted, and typing the string earns the next reward.
start_typing_game Easy
word=$(text_once_shown "Typing Easy" "about:Word to type")
[[ $word =~ ^[a-z]{3,4}$ ]] || fail "an easy game dealt \"$word\""
expect_shown "Typing Easy" "after:Coins:" 2
type_into_entry "$word"
expect_shown "Typing Easy" "after:Coins:" 4
expect_shown "Typing Easy" role:text ""
pass "typing the dealt string earns its coins and clears the entry"

# Leaving a game early banks nothing.
leave "Typing Easy"
wait_for_screen_count 1
open_tab Profile
expect_shown Profile "after:Total Coins:" 0
expect_line 2 0
pass "leaving a game early banks nothing"

# The name is saved as it is typed.
type_into Profile role:text "Ann Lee"
expect_line 1 "Ann Lee"
pass "typing the name saves it"

# The capital-letters switch is saved when flipped.
click_on Profile "role:check box"
expect_line 9 TRUE
pass "flipping the switch saves it"

quit_game
expect_line 1 "Ann Lee"
expect_line 9 TRUE
pass "the progress is kept after closing the game"
