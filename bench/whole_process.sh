#!/usr/bin/env bash
# Whole-process figures of the real game under Xvfb: the time from launch to
# the home screen on the display, and the peak memory of a short session.
# Usage: bench/whole_process.sh path/to/zephyrand [runs]
set -euo pipefail
game=$(realpath "${1:?usage: $0 path/to/zephyrand [runs]}")
runs=${2:-10}
sounds=$(cd "$(dirname "$0")/../assets/sounds" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM

mkdir "$work/game"
cp "$sounds"/*.wav "$work/game/"
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    (cd "$work/game" && exec "$game") >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Zephyrand$' >/dev/null 2>&1; do sleep 0.005; done
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
    sleep 0.5
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "launch to home screen shown, ms: median $(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p"), min $(echo "$sorted" | head -n 1), max $(echo "$sorted" | tail -n 1) over $runs runs"
# Peak memory of a session that opens and is closed by the player.
(cd "$work/game" && exec /usr/bin/time -f %M -o "$work/rss" "$game") >/dev/null 2>&1 &
timed=$!
until xdotool search --onlyvisible --name '^Zephyrand$' >/dev/null 2>&1; do sleep 0.01; done
sleep 1
pkill -TERM -x "$(basename "$game")" || true
wait "$timed" || true
echo "peak resident memory of a short session: $(tail -n 1 "$work/rss") KiB"
