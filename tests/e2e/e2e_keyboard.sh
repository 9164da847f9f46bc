#!/usr/bin/env bash
# Playing the real game from the keyboard: a typing game takes keys without
# a click into its entry, also after "<<" was clicked; the tapping screen
# taps with Space, once for each press.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
start_playing

# A game started with the mouse takes typed keys at once.
start_typing_game Easy
type_keys "$(text_once_shown "Typing Easy" "about:Word to type")"
expect_shown "Typing Easy" "after:Coins:" 4
pass "a game started with the mouse takes typed keys without a click into the entry"

# "<<" is clicked and a game started again: the keys still go to the entry.
leave "Typing Easy"
wait_for_screen_count 1
start_typing_game Easy
type_keys "$(text_once_shown "Typing Easy" "about:Word to type")"
expect_shown "Typing Easy" "after:Coins:" 4
pass "after \"<<\" and a new game typed keys still reach the entry"
leave "Typing Easy"
wait_for_screen_count 1

# Each press of Space on the tapping screen is one tap; a held Space is one.
open_coin_shop
go_tapping
expect_shown Earth "about:Coins of this visit" 0
eventually screen_text focused Earth "Tap the Earth" || fail "the tapping area does not have the keyboard"
for taps in 1 2 3; do
    xdotool key space
    expect_shown Earth "about:Coins of this visit" "$taps"
done
xdotool keydown space
sleep 1
xdotool keyup space
expect_shown Earth "about:Coins of this visit" 4
sleep 0.5
[ "$(shown_text Earth "about:Coins of this visit")" = 4 ] || fail "a held Space tapped more than once"
pass "Space taps once for each press"

leave Earth
expect_line 2 4
pass "the taps are banked on leaving"

quit_game
