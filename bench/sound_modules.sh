#!/usr/bin/env bash
# The game's sound module against the same contract written on libcanberra
# (bench/canberra, built where libcanberra-dev is installed), each run by
# bench/sound_probe in place of the game's module, with a PulseAudio server of
# this script's own playing into a null sink. Prints, for each module: the
# first sound's cost (time, memory, libraries), a sound's cost on the thread
# of sounds, the role of its streams, the samples a game leaves in the server
# when it ends and when it is killed, sounds after a server restart, and the
# end of a program whose server is stopped.
# Usage: bench/sound_modules.sh BUILD_DIR   (after building sound_probe,
# zephyrand_sound and zephyrand_sound_canberra there)
set -euo pipefail

BUILD=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
SOUNDS=$(cd "$(dirname "$0")/../assets/sounds" && pwd)
WORK=$(mktemp -d)
SERVER=
cleanup() {
    [ -n "$SERVER" ] && { kill -CONT "$SERVER"; kill "$SERVER"; } 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
export QT_LOGGING_RULES="*.warning=false"

start_server() {
    pulseaudio --daemonize=no --exit-idle-time=-1 --no-cpu-limit -n \
        --load=module-null-sink --load=module-native-protocol-unix >>"$WORK/server.log" 2>&1 &
    SERVER=$!
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && return; sleep 0.05; done
    echo "the sound server did not start" >&2
    exit 1
}
stop_server() {
    kill "$SERVER"
    wait "$SERVER" 2>/dev/null || true
}
samples_of() {
    pactl list short samples | awk -v game="zephyrand-$1-" 'index($2, game) == 1' | wc -l
}

FOLDER="$WORK/folder"
mkdir -p "$FOLDER"
cp "$SOUNDS"/*.wav "$FOLDER/"
# A sound long enough to be seen playing.
python3 - "$FOLDER/long.wav" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1); out.setsampwidth(2); out.setframerate(22050)
    out.writeframes(b"".join(struct.pack("<h", int(3000 * math.sin(i / 10))) for i in range(22050 * 3)))
PY

start_server
for module in zephyrand_sound zephyrand_sound_canberra; do
    library=$(find "$BUILD" -name "lib$module.so" | head -n 1)
    [ -n "$library" ] || { echo "$module: not built"; continue; }
    # The probe finds its module where the game does: ../lib/zephyrand/ from its own folder.
    mkdir -p "$WORK/$module/bench" "$WORK/$module/lib/zephyrand"
    cp "$BUILD/bench/sound_probe" "$WORK/$module/bench/"
    cp "$library" "$WORK/$module/lib/zephyrand/libzephyrand_sound.so"
    probe="$WORK/$module/bench/sound_probe"
    echo "== $module ($(ldd "$library" | wc -l) libraries linked)"
    cd "$FOLDER"

    for _ in 1 2 3 4 5 6 7; do "$probe" first type.wav | head -n 1; done >"$WORK/first"
    echo "  first sound: median $(awk '{print $3}' "$WORK/first" | sort -n | sed -n 4p) ms of 7;" \
        "$(tail -n 1 "$WORK/first" | cut -d, -f2-)"
    "$probe" first type.wav | tail -n +2 | sed 's/^ */    /'
    echo "  $("$probe" keys type.wav 300)"

    "$probe" hold long.wav 1.5 & pid=$!
    sleep 0.8
    echo "  role of its streams: $(pactl list sink-inputs | grep -m 1 'media.role' | tr -d '\t' || echo none)"
    wait "$pid"
    echo "  samples left after a normal end: $(samples_of "$pid")"

    "$probe" hold type.wav 5 & pid=$!
    sleep 1
    kill -9 "$pid"; wait "$pid" 2>/dev/null || true
    echo "  samples left by a killed game: $(samples_of "$pid")"
    "$probe" first type.wav >/dev/null
    echo "  ... after the next start: $(samples_of "$pid")"

    # A sound every 200 ms; a try to connect that falls while the server is
    # down is made again 3 s later.
    "$probe" hold type.wav 6 & pid=$!
    sleep 1
    stop_server
    start_server
    pactl subscribe >"$WORK/events" 2>&1 & watcher=$!
    sleep 4
    kill "$watcher"; wait "$watcher" 2>/dev/null || true
    echo "  sounds started in the 4 s after a server restart: $(grep -c "'new' on sink-input" "$WORK/events" || true) of 20"
    wait "$pid"

    "$probe" hold type.wav 1 & pid=$!
    sleep 0.5
    kill -STOP "$SERVER"
    start=$(date +%s%N)
    wait "$pid"
    echo "  with the server stopped, the end came $((($(date +%s%N) - start) / 1000000 - 500)) ms after it was due"
    kill -CONT "$SERVER"
    cd - >/dev/null
done
