#!/usr/bin/env bash
# Signal drill: SIGTERM, SIGHUP and SIGINT sent to the real game while its
# saves fail (a folder stands where Savefile.txt should be), once with the
# game at rest and once with the box of a failed save open. Each time the game
# must end within 2 s with exit code 1, having named the error (the save
# file) on stderr; a game still running 5 s after the signal is killed.
# Usage: bench/signal_drill.sh [rounds]   (6 unless told; one round is one
# signal in each of the two situations)
source "$(dirname "$0")/drill_session.sh"
rounds=${1:-6}
signals=(TERM HUP INT)

# The game as a desktop launcher starts it: no signal ignored from the start
# (a background job of this script would ignore SIGINT).
start_game_from_desktop() {
    (cd "$FOLDER" && exec env --default-signal=INT,HUP "$GAME") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    PIDS+=("$GAME_PID")
}

at_rest() {
    :
}

# Typing a letter of the name saves, which fails and shows a box.
with_failed_save_box() {
    open_tab Profile
    type_into Profile role:text x
    wait_for_box Error >/dev/null
}

start_x
start_accessibility
with_sounds
for ((round = 0; round < rounds; round++)); do
    signal=${signals[round % ${#signals[@]}]}
    for situation in at_rest with_failed_save_box; do
        rm -rf "$FOLDER/Savefile.txt"
        with_coins 25
        start_game_from_desktop
        wait_for_screen_count 1
        HOME_WINDOW=$(screen_window)
        rm "$FOLDER/Savefile.txt"
        mkdir "$FOLDER/Savefile.txt"
        "$situation"
        sent=$(milliseconds)
        kill -s "$signal" "$GAME_PID"
        count signals
        if ends_within "$GAME_PID" 5000; then
            took=$(($(milliseconds) - sent))
            if [ "$took" -le 2000 ]; then count "ended within 2 s"; else count "ended late"; fi
            [ "$took" -le "$(counted 'slowest end ms')" ] || COUNTS['slowest end ms']=$took
            code=0
            wait "$GAME_PID" || code=$?
            if [ "$code" -eq 1 ]; then count "exit code 1"; else
                echo "SIG$signal, $situation: exit code $code after $took ms" >&2
            fi
        else
            count "still running after 5 s"
            echo "SIG$signal, $situation: the game still ran 5 s after the signal" >&2
            kill_game
        fi
        if grep -q 'Savefile\.txt' "$WORK/game.log"; then count "named the error"; else
            echo "SIG$signal, $situation: stderr did not name the save file" >&2
        fi
    done
done
rm -rf "$FOLDER/Savefile.txt"

echo "signal drill: $(counted signals) signals (SIGTERM, SIGHUP, SIGINT) while saves fail, at rest and with a failed save's box open"
echo "  ended within 2 s $(counted 'ended within 2 s'), later $(counted 'ended late'), still running after 5 s $(counted 'still running after 5 s')"
echo "  exit code 1 $(counted 'exit code 1'), the error named on stderr $(counted 'named the error'), slowest end $(counted 'slowest end ms') ms"
[ "$(counted 'ended within 2 s')" -eq "$(counted signals)" ] && [ "$(counted 'exit code 1')" -eq "$(counted signals)" ] &&
    [ "$(counted 'named the error')" -eq "$(counted signals)" ]
