#!/usr/bin/env bash
# History drill: a program that records games without end through the game's
# own history is killed with SIGKILL at a random moment, again and again.
# After each kill the history must hold every game recorded before the kill
# (a game whose recording was cut short may be lost, never one before it),
# numbered one after another, and counted whole across the file's summaries
# once it has been kept short. Builds what it needs in build/bench (Release).
# Usage: bench/history_drill.sh [kills] [folder to record in]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-200}
build=${ZEPHYRAND_BENCH_BUILD:-"$root/build/bench"}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target drill_history >/dev/null
drill="$build/bench/drill_history"

work=$(mktemp -d -p "${2:-${TMPDIR:-/tmp}}")
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/game"

recorded=0 failed=0 leftovers=0 after=0
for _ in $(seq "$kills"); do
    # Emptied before the recorder starts, so the wait below never sees the last round's words.
    : >"$work/out"
    "$drill" record "$work/game" >>"$work/out" 2>>"$work/messages" &
    recorder=$!
    until [ -s "$work/out" ]; do sleep 0.001; done
    sleep "0.$(printf '%03d' $((RANDOM % 200)))"
    kill -9 "$recorder"
    wait "$recorder" 2>/dev/null || true
    last=$(tail -n 1 "$work/out")
    [ "$last" = recording ] || recorded=$last
    leftovers=$((leftovers + $(find "$work/game" -name 'TypingHistory.txt.*' | wc -l)))
    checked=$("$drill" check "$work/game" 2>>"$work/messages") || true
    after=$((after + $(find "$work/game" -name 'TypingHistory.txt.*' | wc -l)))
    read -r _ games _ kept _ first _ newest _ order <<<"$checked"
    if [ -z "${order-}" ]; then
        echo "the check gave \"$checked\" after the kill at game $recorded" >&2
        failed=$((failed + 1))
        continue
    fi
    # The game being recorded at the kill may or may not be there.
    if [ "$order" != ok ] || [ "$newest" -lt "$recorded" ] || [ "$games" -lt "$recorded" ] ||
        [ "$games" -gt $((newest)) ]; then
        failed=$((failed + 1))
        echo "after a kill: $games games, kept $kept ($first to $newest), order $order; $recorded recorded" >&2
    fi
    # The next round numbers on from the newest game kept.
    recorded=$newest
done
skipped=$(grep -c "skipped" "$work/messages" || true)
printf 'history drill: %d kills while recording on %s, %d games recorded, file %d bytes\n' \
    "$kills" "$(df -T "$work" | awk 'NR == 2 { print $2 }')" "$recorded" "$(stat -c %s "$work/game/TypingHistory.txt")"
printf '  kills that lost a game recorded before them %d; damaged lines told on reading %d\n' "$failed" "$skipped"
printf '  temporary files left by kills while the file was kept short %d, left after the next reading %d\n' \
    "$leftovers" "$after"
[ "$failed" -eq 0 ] && [ "$after" -eq 0 ]
