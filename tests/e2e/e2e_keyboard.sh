#!/usr/bin/env bash
# Playing the real game from the keyboard: a typing game takes keys without
# a click into its entry, also after "<<" was clicked; the tapping screen
# taps with Space, once for each press; Escape goes back from every screen as
# its "<<" does, and Ctrl+Q ends the game from any screen.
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

# Escape on the tapping screen banks the visit, as "<<" does, and on the
# coin shop goes back to the home screen.
wait_for_screen_count 2
go_tapping
expect_shown Earth "about:Coins of this visit" 0
eventually screen_text focused Earth "Tap the Earth" || fail "the tapping area does not have the keyboard"
xdotool key space
expect_shown Earth "about:Coins of this visit" 1
xdotool key Escape
wait_for_screen_count 2
expect_line 2 5
xdotool key Escape
wait_for_screen_count 1
pass "Escape leaves the tapping screen, banking its taps, and the coin shop"

# Escape in a typing game ends it without its coins, even with the keyboard
# in the entry.
start_typing_game Easy
type_keys "$(text_once_shown "Typing Easy" "about:Word to type")"
expect_shown "Typing Easy" "after:Coins:" 4
xdotool key Escape
wait_for_screen_count 1
sleep 0.5
expect_line 2 5
pass "Escape leaves the typing game without banking it"

open_alien_shop
wait_for_screen_count 2
xdotool key Escape
wait_for_screen_count 1
pass "Escape leaves the alien shop"

# Ctrl+Q on the tapping screen ends the game as closing the home screen
# does: the visit banked and saved, exit code 0.
open_coin_shop
go_tapping
expect_shown Earth "about:Coins of this visit" 0
eventually screen_text focused Earth "Tap the Earth" || fail "the tapping area does not have the keyboard"
xdotool key space space
expect_shown Earth "about:Coins of this visit" 2
xdotool key ctrl+q
expect_exit 0 "Ctrl+Q did not end the game cleanly"
expect_line 2 7
pass "Ctrl+Q ends the game from the tapping screen, banking the visit"
