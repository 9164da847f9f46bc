#!/usr/bin/env bash
# Rewrite drill: a history of GameHistory::MostGames games, and a program
# that records the next games through the game's own history, the first of
# which makes the file be kept short (rewritten with the older games folded
# into summaries). The program is killed with SIGKILL a random moment after
# it starts recording, in the first few milliseconds, where the rewrite runs;
# again and again, each time from the same history. In a folder that takes
# new files the rewrite goes through a temporary file; in one that refuses
# them (its write permission taken away, the program held to it as a
# player's game is) the history must stay as it is and grow.
# After each kill every game recorded before it is counted, each once: the
# count is the games recorded, or one more (the game under way at the kill).
# Builds what it needs in build/bench (Release).
# Usage: bench/rewrite_drill.sh [kills] [folder to record in]   (200 kills)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-200}
build=${ZEPHYRAND_BENCH_BUILD:-"$root/build/bench"}
most=1000

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target drill_history >/dev/null
drill="$build/bench/drill_history"

work=$(mktemp -d -p "${2:-${TMPDIR:-/tmp}}")
trap 'kill -9 $(jobs -p) 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/start"
"$drill" fill "$work/start" "$most"

for folder in taking refusing; do
    lost=0 doubled=0 short=0 grown=0 failed=0 leftovers=0
    for _ in $(seq "$kills"); do
        rm -rf "$work/game"
        cp -a "$work/start" "$work/game"
        option=()
        if [ "$folder" = refusing ]; then
            chmod a-w "$work/game"
            option=(refusing)
        fi
        : >"$work/out"
        "$drill" record "$work/game" "${option[@]}" >>"$work/out" 2>>"$work/messages" &
        recorder=$!
        until [ -s "$work/out" ]; do sleep 0.001; done
        sleep "0.00$((RANDOM % 10))"
        kill -9 "$recorder"
        wait "$recorder" 2>/dev/null || true
        chmod u+w "$work/game"
        last=$(tail -n 1 "$work/out")
        recorded=$most
        [ "$last" = recording ] || recorded=$last
        size=$(stat -c %s "$work/game/TypingHistory.txt")
        checked=$("$drill" check "$work/game" 2>>"$work/messages") || true
        leftovers=$((leftovers + $(find "$work/game" -name 'TypingHistory.txt.*' | wc -l)))
        read -r _ games _ kept _ _ _ _ _ order <<<"$checked"
        if [ -z "${order-}" ] || [ "$order" != ok ]; then
            failed=$((failed + 1))
            echo "$folder: the check gave \"$checked\" after the kill at game $recorded" >&2
            continue
        fi
        [ "$games" -lt "$recorded" ] && lost=$((lost + 1))
        [ "$games" -gt $((recorded + 1)) ] && doubled=$((doubled + 1))
        if [ "$kept" -lt "$most" ]; then short=$((short + 1)); else grown=$((grown + 1)); fi
        [ "$folder" = refusing ] && [ "$size" -lt "$(stat -c %s "$work/start/TypingHistory.txt")" ] &&
            failed=$((failed + 1))
    done
    printf 'rewrite drill, folder %s new files: %d kills, %d with the file kept short, %d with it whole or grown\n' \
        "$folder" "$kills" "$short" "$grown"
    printf '  kills that lost a game %d, that counted games twice %d, checks that failed %d, leftovers after reading %d\n' \
        "$lost" "$doubled" "$failed" "$leftovers"
    [ "$lost" -eq 0 ] && [ "$doubled" -eq 0 ] && [ "$failed" -eq 0 ] && [ "$leftovers" -eq 0 ] || exit 1
    [ "$folder" = refusing ] && [ "$short" -ne 0 ] && { echo "a refusing folder's history was rewritten" >&2; exit 1; }
done
exit 0
