#!/usr/bin/env bash
# Kill drill: a program that saves without end through the game's own save
# path is killed with SIGKILL at a random moment, again and again; after each
# kill the save file must be whole (not missing, empty, cut short or made of
# two saves), and the next start's clean-up must leave no temporary file.
# Builds what it needs in build/bench (Release).
# Usage: bench/kill_drill.sh [kills] [folder to save in]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-400}
build="$root/build/bench"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target drill_save >/dev/null
drill="$build/bench/drill_save"

work=$(mktemp -d -p "${2:-${TMPDIR:-/tmp}}")
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/game"
"$drill" init "$work/game"

for _ in $(seq "$kills"); do
    "$drill" save "$work/game" >"$work/ready" &
    saver=$!
    until [ -s "$work/ready" ]; do sleep 0.001; done
    # A random moment within the next 40 ms: many saves long.
    sleep "0.0$(printf '%02d' $((RANDOM % 40)))"
    kill -9 "$saver"
    wait "$saver" 2>/dev/null || true
    "$drill" check "$work/game" >>"$work/checks"
done

awk -v kills="$kills" -v folder="$(df -T "$work" | awk 'NR == 2 { print $2 }')" '
    { status[$4]++; leftovers += $6; after += $8; if ($2 > rounds) rounds = $2 }
    END {
        printf "kill drill: %d kills while saving on %s, %d saves in all\n", kills, folder, rounds
        printf "  whole files %d, missing %d, empty %d, short %d, mixed %d\n",
            status["ok"], status["missing"], status["empty"], status["short"], status["mixed"]
        printf "  temporary files left by the kills %d, left after the next start %d\n", leftovers, after
        exit (status["ok"] == kills && after == 0) ? 0 : 1
    }' "$work/checks"
