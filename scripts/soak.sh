#!/usr/bin/env bash
# The long soaks, under the sanitizers: every place swept whole with random touches of up to eleven fingers
# and the focus lost at random moments, then a launch killed at random moments while it saves, place after
# place, each restart checked for a whole archive. Counts and seed from the environment (defaults below); the same seed repeats a run.
#   bash scripts/soak.sh                      # 20000 touches, 40 kills, seed 7
#   PEBBLE_SOAK_SEED=12 bash scripts/soak.sh  # another run
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEBBLE_SANITIZE=ON -DPEBBLE_TESTS=ON >/dev/null
cmake --build build-test -j "$(nproc)" --target app_tests pebble_content_folder
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export PEBBLE_SOAK_TOUCHES="${PEBBLE_SOAK_TOUCHES:-20000}" PEBBLE_SOAK_KILLS="${PEBBLE_SOAK_KILLS:-40}"
export PEBBLE_SOAK_SEED="${PEBBLE_SOAK_SEED:-7}"
echo "soak: ${PEBBLE_SOAK_TOUCHES} touches, ${PEBBLE_SOAK_KILLS} kills, seed ${PEBBLE_SOAK_SEED}"
exec build-test/bin/app_tests --gtest_filter='SoakTest.*'
