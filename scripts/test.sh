#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: once as it
# ships and once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh" test

run_suite() {
    local build=$1; shift
    cmake -S "$root" -B "$build" "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
    # Two more tests at a time than processors: the ones that play whole
    # games start first and sit idle most of their time.
    ctest --test-dir "$build" --output-on-failure -j "$((jobs + 2))"
}

echo "== Tests"
# Optimised and hardened, as the game ships; the sanitizer run below keeps the
# debug build's checks.
run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The desktop's own libraries keep some allocations to the end of the process.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DZEPHYRAND_SANITIZE=ON
