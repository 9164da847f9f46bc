#!/usr/bin/env bash
# Load drill: the game's load on many mutated save files (50,000 unless told)
# under AddressSanitizer and UndefinedBehaviorSanitizer. Every file must load
# or be refused with an error that names the file and the folder; a load never
# changes the file, never crashes and never hangs. Crashes and hangs are
# counted like the other faults, and the drill goes on after them. Exits with
# 1 when it counted any fault. Builds what it needs in build/sanitize, as
# scripts/test.sh does (through ccache where there is one).
# Usage: bench/load_drill.sh [count] [seed]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/sanitize"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# What the build says shows only when it fails.
if ! build_log=$(cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZEPHYRAND_SANITIZE=ON "${launcher[@]}" 2>&1 &&
    cmake --build "$build" -j "$(nproc)" --target drill_load 2>&1); then
    echo "$build_log" >&2
    exit 2
fi

export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
"$build/bench/drill_load" "$@" 2> >(grep -v -e PulseAudio -e 'audio device' -e XDG_RUNTIME_DIR -e 'This plugin does not support' >&2)
