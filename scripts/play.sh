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
# The demo starts from a new town every time, so its drags find what they expect: its first part, then its
# second on the town the first left; the last launch on the same folder shows the town as they left it.
data="$(pwd)/build/demo-data"
rm -rf "$data"
build/bin/pebbletown --headless --data-dir "$data" --script scripts/demo.script --screenshot-dir "$shots" "$@"
build/bin/pebbletown --headless --data-dir "$data" --script scripts/demo-town.script --screenshot-dir "$shots" "$@"
exec build/bin/pebbletown --headless --data-dir "$data" --script scripts/demo-again.script --screenshot-dir "$shots" "$@"
