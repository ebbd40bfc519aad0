#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 into build-fuzz/ and runs each for
# a short while (SUITE_FUZZ_SECONDS, default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${SUITE_FUZZ_SECONDS:-20}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DSUITE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target suite_fuzzers
export QT_QPA_PLATFORM=offscreen
status=0
for target in build-fuzz/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  echo "fuzzing $(basename "$target") for ${seconds}s"
  corpus=$(mktemp -d)
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=4096 "$corpus" >"$corpus.log" 2>&1; then
    tail -40 "$corpus.log"; status=1
  else
    grep -E '^Done|^#[0-9]+.*DONE' "$corpus.log" | tail -1 || true
  fi
done
exit $status
