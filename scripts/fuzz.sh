#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs every one for a few seconds on its seed corpus, all at once,
# so they cannot rot. A finding stops its target with a crash file in build-fuzz/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)"
names=()
pids=()
for source in fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  seeds=fuzz/corpus/$name
  [ -d "$seeds" ] || { echo "fuzz: $name has no seed corpus in $seeds" >&2; exit 1; }
  # What a run adds to the corpus goes to a scratch folder, not into the tree.
  scratch=build-fuzz/corpus/$name
  mkdir -p "$scratch"
  build-fuzz/fuzz_"$name" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ \
    "$scratch" "$seeds" >build-fuzz/"$name".log 2>&1 &
  names+=("$name")
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} failed; the end of build-fuzz/${names[$i]}.log:" >&2
    tail -n 30 build-fuzz/"${names[$i]}".log >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "fuzz: ${#names[@]} targets ran ${seconds} s each"
exit "$failed"
