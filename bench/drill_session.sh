# shellcheck shell=bash
# Shared by the drills that drive the real game (kill_drill.sh,
# launch_drill.sh, signal_drill.sh, sound_drill.sh): the game built for them,
# the private X session and the player of the end-to-end tests, and the
# counting they all do. Source it first; GAME=path/to/zephyrand drives a game
# built elsewhere, else the Release build in build/bench is brought up to date.
drill_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${GAME:-}" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # What the build says shows only when it fails.
    if ! build_log=$(cmake -S "$drill_root" -B "$drill_root/build/bench" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" 2>&1 &&
        cmake --build "$drill_root/build/bench" -j "$(nproc)" --target zephyrand 2>&1); then
        echo "$build_log" >&2
        exit 2
    fi
    GAME="$drill_root/build/bench/app/zephyrand"
fi
GAME=$(realpath "$GAME")
# shellcheck source=../tests/e2e/xsession.sh
source "$drill_root/tests/e2e/xsession.sh" "$GAME"
# shellcheck source=../tests/e2e/player.sh
source "$drill_root/tests/e2e/player.sh"

# The counts a drill prints, by name; a name never counted prints 0.
declare -A COUNTS=()
count() {
    COUNTS[$1]=$((${COUNTS[$1]:-0} + ${2:-1}))
}
counted() {
    echo "${COUNTS[$1]:-0}"
}

milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

# Sleeps a random time between two numbers of milliseconds.
sleep_between() {
    local ms=$(($1 + RANDOM % ($2 - $1 + 1)))
    sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
}

random_letters() {
    local letters=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ text="" i
    for ((i = 0; i < $1; i++)); do text+=${letters:RANDOM % 52:1}; done
    echo "$text"
}

# Waits up to that many milliseconds for a process of this shell to end;
# false when it still runs.
ends_within() {
    local pid=$1 deadline=$(($(milliseconds) + $2))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$(milliseconds)" -lt "$deadline" ] || return 1
        sleep 0.01
    done
}

# Ends the game at once, as a crash or a power cut would.
kill_game() {
    kill -9 "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
}

# Files in the game folder other than the save file and the sounds.
others_in_folder() {
    find "$FOLDER" -mindepth 1 -maxdepth 1 ! -name Savefile.txt ! -name '*.wav' | wc -l
}
