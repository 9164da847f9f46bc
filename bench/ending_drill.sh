#!/usr/bin/env bash
# Ending drill: a timed typing game of the real game played to its end, and
# the game killed (SIGKILL) the moment "Congratulations! ..." shows. The coins
# the game banked must already be in Savefile.txt. A game lasts 90 s.
# Usage: bench/ending_drill.sh [games]   (1 unless told)
source "$(dirname "$0")/drill_session.sh"
games=${1:-1}

# The box that announces the end of a game, once it shows; waits up to 100 s.
congratulations_box() {
    local id
    for _ in $(seq 1000); do
        for id in $(windows_named Zephyrand); do
            if ! xdotool getwindowgeometry "$id" | grep -q 'Geometry: 522x574'; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

start_x
start_accessibility
with_sounds
for ((game = 0; game < games; game++)); do
    with_coins 500
    start_game
    wait_for_screen_count 1
    HOME_WINDOW=$(screen_window)
    start_typing_game Easy
    for _ in 1 2 3; do
        type_into_entry "$(text_once_shown "Typing Easy" "about:Word to type")"
    done
    sleep 0.5
    earned=$(shown_text "Typing Easy" "after:Coins:")
    count games
    if ! congratulations_box >/dev/null; then
        echo "game $((game + 1)): no box announced the end of the game" >&2
        kill_game
        continue
    fi
    kill_game
    count "coins earned" "$earned"
    saved=$(savefile_line 2)
    if [ "$saved" = $((500 + earned)) ]; then count "banked coins on disk"; else
        echo "game $((game + 1)): killed with the box open, the file holds $saved coins; 500 + $earned were banked" >&2
    fi
done

echo "ending drill: $(counted games) games played to the end, $(counted 'coins earned') coins earned," \
    "killed with the box open: banked coins on disk after $(counted 'banked coins on disk')"
[ "$(counted 'banked coins on disk')" -eq "$games" ]
