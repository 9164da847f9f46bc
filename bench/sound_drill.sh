#!/usr/bin/env bash
# Sound drill: the real game playing through a sound server of its own (a
# private PulseAudio with a sink that goes nowhere) while that server is
# restarted and stopped. Each round plays two typing games. In the first the
# server restarts: the keystrokes must play again within 10 s after it is
# back. In the second the server stops (SIGSTOP) while the player types:
# closing the home screen must end the game within 1 s; a game still running
# 40 s after is killed.
# Usage: bench/sound_drill.sh [rounds]   (2 unless told)
source "$(dirname "$0")/drill_session.sh"
rounds=${1:-2}

# A sound server, and a listener that writes down what happens in it.
start_listened_sound_server() {
    start_sound_server
    SOUND_SERVER=${PIDS[-1]}
    pactl subscribe >"$WORK/events" 2>&1 &
    PIDS+=($!)
    sleep 0.2
}
# Each sound started in the server is a new sink input there.
sounds_started() {
    grep -c "'new' on sink-input" "$WORK/events" || true
}
# Types a letter every half second until a sound starts; false after that
# many seconds without one.
keystrokes_play_within() {
    local before tries
    before=$(sounds_started)
    for ((tries = 0; tries < $1 * 2; tries++)); do
        xdotool type x
        sleep 0.5
        [ "$(sounds_started)" -le "$before" ] || return 0
    done
    return 1
}

start_x
start_accessibility
start_listened_sound_server
with_sounds
with_coins 500
# A typing game begins, and its keystrokes are heard.
start_typing() {
    start_game
    wait_for_screen_count 1
    HOME_WINDOW=$(screen_window)
    start_typing_game Easy
    type_keys ""
    keystrokes_play_within 5 && count "played at the start"
}

for ((round = 0; round < rounds; round++)); do
    count rounds
    # The sound server restarts in the middle of a game.
    start_typing
    kill "$SOUND_SERVER"
    ends_within "$SOUND_SERVER" 5000 || fail "the sound server did not end"
    start_listened_sound_server
    back_at=$(milliseconds)
    if keystrokes_play_within 10; then
        count "played again after the restart"
        took=$(($(milliseconds) - back_at))
        [ "$took" -le "$(counted 'slowest return ms')" ] || COUNTS['slowest return ms']=$took
    else
        echo "round $((round + 1)): no sound in the 10 s after the sound server came back" >&2
    fi
    quit_game

    # The sound server stops in the middle of a game, and the player goes on
    # typing, then quits.
    start_typing
    kill -STOP "$SOUND_SERVER"
    xdotool type --delay 100 xxx
    closed_at=$(milliseconds)
    close_window "$HOME_WINDOW"
    if ends_within "$GAME_PID" 40000; then
        took=$(($(milliseconds) - closed_at))
        [ "$took" -gt 1000 ] || count "quit within 1 s"
        [ "$took" -le "$(counted 'slowest quit ms')" ] || COUNTS['slowest quit ms']=$took
        [ "$took" -le 1000 ] || echo "round $((round + 1)): with the sound server stopped the game took $took ms to quit" >&2
    else
        echo "round $((round + 1)): with the sound server stopped the game still ran 40 s after its home screen closed" >&2
        count "still running after 40 s"
        kill_game
    fi
    kill -CONT "$SOUND_SERVER"
done

echo "sound drill: $(counted rounds) rounds of two typing games, the sound server restarted in one, stopped in the other"
echo "  keystrokes played at the start of a game $(counted 'played at the start'), again after the restart $(counted 'played again after the restart')" \
    "(slowest return $(counted 'slowest return ms') ms)"
echo "  quit with the server stopped within 1 s $(counted 'quit within 1 s'), slowest $(counted 'slowest quit ms') ms," \
    "still running after 40 s $(counted 'still running after 40 s')"
[ "$(counted 'played at the start')" -eq $((2 * rounds)) ] && [ "$(counted 'played again after the restart')" -eq "$rounds" ] &&
    [ "$(counted 'quit within 1 s')" -eq "$rounds" ]
