#!/usr/bin/env bash
# Logging out of the desktop ends the real game as closing its home screen
# does: exit code 0 and the save file intact, whether or not the session
# manager goes on to tell the game to end. The session manager's first save,
# which every new client is asked for, does not end the game.
source "$(dirname "$0")/xsession.sh"
SESSION_MANAGER_PROGRAM=${2:?usage: $0 path/to/Zephyrand path/to/session_manager}
start_x
with_sounds

session_says() {
    grep -qx "$1" "$WORK/session.log"
}

for how in "" --die; do
    what="a logout"
    [ -z "$how" ] || what="a logout and the die that follows it"
    with_coins 25
    cp "$FOLDER/Savefile.txt" "$WORK/Savefile.before"
    "$SESSION_MANAGER_PROGRAM" $how >"$WORK/session.log" 2>&1 &
    manager=$!
    PIDS+=("$manager")
    eventually grep -q '^SESSION_MANAGER=' "$WORK/session.log" || fail "the session manager did not start"
    SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$WORK/session.log")
    export SESSION_MANAGER
    start_game
    unset SESSION_MANAGER
    wait_for_screen_count 1
    eventually session_says registered || fail "the game did not join the session"
    sleep 0.5
    game_running || fail "the session's first save ended the game"

    kill -USR1 "$manager"
    expect_exit 0 "$what did not end the game cleanly"
    session_says saved || fail "the game ended without answering the logout"
    cmp -s "$FOLDER/Savefile.txt" "$WORK/Savefile.before" || fail "$what changed Savefile.txt"
    [ ! -e "$FOLDER/.zephyrand.lock" ] || fail "$what left the game's lock behind"
    wait "$manager" || fail "the session manager did not see the game go"
    pass "$what ends the game with exit code 0 and the save file intact"
done
