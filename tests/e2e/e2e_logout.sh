#!/usr/bin/env bash
# Logging out of the desktop ends the real game in its one way: an open
# tapping visit is counted once, the progress saved, exit code 0, whether or
# not the session manager goes on to tell the game to end. The session
# manager's first save, which every new client is asked for, does not end it.
# Like a signal, a logout or a die asks nobody: a box on the screen or a save
# that fails does not keep the game running.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
SESSION_MANAGER_PROGRAM=${2:?usage: $0 path/to/Zephyrand path/to/session_manager}
start_x
start_accessibility
with_sounds

session_says() {
    grep -qx "$1" "$WORK/session.log"
}

# Starts a session manager and the game as its client.
start_session() {
    # The last session's log must not pass for this one's.
    rm -f "$WORK/session.log"
    "$SESSION_MANAGER_PROGRAM" "$@" >"$WORK/session.log" 2>&1 &
    manager=$!
    PIDS+=("$manager")
    await "the session manager to print its address" "$WORK/session.log" grep -q '^SESSION_MANAGER=' "$WORK/session.log"
    SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$WORK/session.log")
    export SESSION_MANAGER
    start_game
    unset SESSION_MANAGER
    wait_for_screen_count 1
    HOME_WINDOW=$(screen_window)
    eventually session_says registered || fail "the game did not join the session"
}

for how in "" --die; do
    what="a logout"
    [ -z "$how" ] || what="a logout and the die that follows it"
    with_coins 500
    cp "$FOLDER/Savefile.txt" "$WORK/Savefile.before"
    names=$(ls -A "$FOLDER")
    start_session $how
    sleep 0.5
    game_running || fail "the session's first save ended the game"
    open_coin_shop
    go_tapping
    tap_earth 3 1

    kill -USR1 "$manager"
    expect_exit 0 "$what did not end the game cleanly"
    session_says saved || fail "the game ended without answering the logout"
    [ "$(savefile_line 2)" = 503 ] || fail "$what: the file has $(savefile_line 2) coins, expected 503"
    cmp -s <(sed 2d "$FOLDER/Savefile.txt") <(sed 2d "$WORK/Savefile.before") ||
        fail "$what changed more of Savefile.txt than the coins"
    [ "$(ls -A "$FOLDER")" = "$names" ] || fail "$what left something in the game folder"
    wait "$manager" || fail "the session manager did not see the game go"
    pass "$what with the tapping screen open counts the visit once and ends with exit code 0"
done

# The session cannot wait for a player who may have gone: a logout whose save
# fails ends the game all the same, with no box, the error on standard error
# and exit code 1, whether or not the session manager's die follows.
for how in "" --die; do
    what="a failed logout"
    [ -z "$how" ] || what="a failed logout and the die that follows it"
    with_coins 500
    start_session $how
    with_save_file_a_folder
    kill -USR1 "$manager"
    expect_exit 1 "$what did not end the game"
    session_says saved || fail "the game ended without answering $what"
    expect_save_error_told "$what"
    rmdir "$FOLDER/Savefile.txt"
    wait "$manager" || fail "the session manager did not see the game go"
    pass "$what ends the game with exit code 1 and the error on standard error"
done

# The session manager's die while the player reads the error box of a close
# whose save failed ends the game too: the die's own save is tried once, and
# the tapping visit banked by the close is in it.
with_coins 500
start_session
open_coin_shop
go_tapping
tap_earth 3 1
with_save_file_a_folder
close_window "$HOME_WINDOW"
wait_for_box Error >/dev/null
rmdir "$FOLDER/Savefile.txt"
kill -USR2 "$manager"
eventually session_says die || fail "the session manager did not get to its die"
expect_exit 0 "the die with the error box open did not end the game"
[ "$(savefile_line 2)" = 503 ] || fail "the file has $(savefile_line 2) coins after the die, expected 503"
wait "$manager" || fail "the session manager did not see the game go"
pass "a die while a failed close's error box is open ends the game; the visit is counted once"
