#!/usr/bin/env bash
# Every way the real game ends counts each coin exactly once: the home window
# closed with another screen open, the program told to stop, or killed while
# a typing game's coins are announced (they are on disk before the box
# shows). The save file is read after the game has ended. The whole table of
# what is open and how the game ends runs in-process
# (tests/widget/tst_ending.cpp); here each kind of ending runs once through
# the real program and window manager.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
start_x
start_accessibility
with_sounds

# Starts the game afresh from a save file with that many coins.
restart_with_coins() {
    with_coins "$1"
    start_game
    wait_for_screen_count 1
    HOME_WINDOW=$(screen_window)
}

# Each row: what is open when the game ends, then how it ends.
with_tapping_visit() {
    open_coin_shop
    go_tapping
    tap_earth 3 1
}

with_alien_bought() {
    open_alien_shop
    buy_alien "Standard Alien"
}

with_typing_game() {
    start_typing_game Easy
    type_into_entry "$(text_once_shown "Typing Easy" "about:Word to type")"
    expect_shown "Typing Easy" "after:Coins:" 4
}

# A whole game of 90 seconds with one string typed, its coins announced in a
# box that waits for the player.
with_game_announced() {
    with_typing_game
    local announcement="Congratulations! You earned 4 coins." deadline=$((SECONDS + 100))
    until shows "$announcement" "$announcement" "$announcement"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the game's end was not announced"
        sleep 0.5
    done
}

by_closing_home() {
    quit_game
}

# A crash or a power cut: nothing more of the game runs.
by_sigkill() {
    kill -KILL "$GAME_PID"
    wait "$GAME_PID" || true
}

by_sigterm() {
    kill -TERM "$GAME_PID"
    expect_exit 0 "SIGTERM did not end the game cleanly"
}

#   open              ending          coins  aliens  standard aliens
rows=(
    "with_tapping_visit by_closing_home 503  0  0 owned"
    "with_alien_bought  by_sigterm      400  1  1 owned"
    "with_game_announced by_sigkill     504  0  0 owned"
)
for row in "${rows[@]}"; do
    read -r open ending coins aliens owned <<<"$row"
    # The game played to its end runs on a clock ten times as fast.
    GAME_CLOCK=()
    [ "$open" = with_game_announced ] && with_clock_times 10
    restart_with_coins 500
    "$open"
    $ending
    [ "$(savefile_line 2)" = "$coins" ] || fail "$open, $ending: the file has $(savefile_line 2) coins, expected $coins"
    [ "$(savefile_line 3)" = "$aliens" ] || fail "$open, $ending: the file has $(savefile_line 3) aliens, expected $aliens"
    [ "$(savefile_line 5)" = "$owned" ] || fail "$open, $ending: the file has \"$(savefile_line 5)\", expected \"$owned\""
    [ "$(wc -l <"$FOLDER/Savefile.txt")" -eq 15 ] || fail "$open, $ending: the file does not have fifteen lines"
    pass "$open, $ending: every coin counted once"
done
