#!/usr/bin/env bash
# Sets up, builds and plays: a window when a display is there, otherwise the
# scripted headless demo, which says where its screenshots went.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEBBLE_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/pebbletown "$@"
fi
shots="${PEBBLE_SCREENSHOTS:-$(pwd)/build/screenshots}"
exec build/bin/pebbletown --headless --script scripts/demo.script --screenshot-dir "$shots" "$@"
