#!/usr/bin/env bash
# History fuzz drill: bench/fuzz_history built with AddressSanitizer and
# UndefinedBehaviorSanitizer (an overflow or a read past a buffer ends it),
# run over that many fuzzed history files. Builds in build/bench-asan.
# Usage: bench/fuzz_drill.sh [files] [seed]   (20000 files, seed 1 unless told)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEPHYRAND_FUZZ_BUILD:-"$root/build/bench-asan"}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZEPHYRAND_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_history >/dev/null
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    "$build/bench/fuzz_history" "${1:-20000}" "${2:-1}"
