#!/usr/bin/env bash
# Every game of one start takes its keys from the first: games played to
# their end, whose end box is closed by Return, by a click and by a screen
# reader; games started with a click, Space and Enter; a help box; Escape.
# The keys are typed with no click into the entry.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
# Three whole games: played with the game's clock ten times as fast.
with_clock_times 10
start_playing

GAME_TEXT="Typing Easy"
# The number of the game being played, for the failures' messages.
games=0

# The string dealt is typed as keys on the keyboard, wherever it is: the
# entry must have it already.
expect_keys_reach_the_entry() {
    local how=$1 word
    word=$(text_once_shown "$GAME_TEXT" "about:Word to type")
    eventually screen_text focused "$GAME_TEXT" role:text ||
        fail "game $games ($how): the entry does not have the keyboard"
    xdotool type --delay 40 "$word"
    expect_shown "$GAME_TEXT" "after:Coins:" "$2"
    expect_shown "$GAME_TEXT" role:text ""
}

games=1
start_typing_game Easy
expect_keys_reach_the_entry "started with a click" 4
box=$(wait_for_end_box) || fail "game $games: its end was not announced"
press_ok "$(wait_for_box Zephyrand)"
wait_for_screen_count 1
pass "game 1, started with a click, takes its keys; its end box is closed with Return"

games=2
start_typing_game_from_keyboard space
expect_keys_reach_the_entry "started with Space after an end box closed with Return" 4
box=$(wait_for_end_box) || fail "game $games: its end was not announced"
click_on "$box" "button:OK"
wait_for_screen_count 1
pass "game 2, started with Space after game 1's end, takes its keys; its end box is closed with a click"

games=3
start_typing_game_from_keyboard Return
expect_keys_reach_the_entry "started with Enter after an end box closed with a click" 4
box=$(wait_for_end_box) || fail "game $games: its end was not announced"
screen_text press "$box" "button:OK" || fail "the screen reader could not press OK in the end box"
wait_for_screen_count 1
pass "game 3, started with Enter after game 2's end, takes its keys; its end box is closed by a screen reader"

games=4
start_typing_game Easy
expect_keys_reach_the_entry "started after an end box closed by a screen reader" 4
click_on "$GAME_TEXT" "button:Help"
press_ok "$(wait_for_box Zephyrand)"
expect_keys_reach_the_entry "after the help box" 6
xdotool key Escape
wait_for_screen_count 1
pass "game 4 takes its keys after game 3's end and after its help box; Escape leaves it"

games=5
start_typing_game_from_keyboard Return
expect_keys_reach_the_entry "started with Enter after Escape" 4
leave "$GAME_TEXT"
wait_for_screen_count 1
games=6
start_typing_game Easy
expect_keys_reach_the_entry "started with a click after \"<<\"" 4
leave "$GAME_TEXT"
wait_for_screen_count 1
pass "games 5 and 6, after Escape and after \"<<\", take their keys"

quit_game
