#!/usr/bin/env bash
# Fails on any C++ file of the repository that differs from .clang-format, naming the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t unformatted < <(git ls-files -z '*.cpp' '*.hpp' '*.h' |
  xargs -0 -P "$(nproc)" -n 16 sh -c 'for f; do [ -f "$f" ] && ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1 && echo "$f"; done; true' sh |
  sort)
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "format: ${#unformatted[@]} file(s) differ from .clang-format:"
  printf '  %s\n' "${unformatted[@]}"
  echo "fix with: clang-format -i ${unformatted[*]}"
  exit 1
fi
