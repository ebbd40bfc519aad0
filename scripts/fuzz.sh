#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 into build-fuzz/ and runs them
# side by side, each for a short while (SUITE_FUZZ_SECONDS, default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${SUITE_FUZZ_SECONDS:-20}
if [ -f build-fuzz/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' build-fuzz/CMakeCache.txt; then
  rm -rf build-fuzz
fi
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DSUITE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target suite_fuzzers
export QT_QPA_PLATFORM=offscreen
logs=$(mktemp -d)
targets=()
for target in build-fuzz/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  targets+=("$name")
  mkdir -p "$logs/$name.corpus"
  "$target" -max_total_time="$seconds" -rss_limit_mb=4096 "$logs/$name.corpus" >"$logs/$name.log" 2>&1 &
  echo $! >"$logs/$name.pid"
done
status=0
for name in "${targets[@]}"; do
  if wait "$(cat "$logs/$name.pid")"; then
    echo "fuzzed $name for ${seconds}s: $(grep -E '^Done|^#[0-9]+.*DONE' "$logs/$name.log" | tail -1 || true)"
  else
    echo "fuzzing $name failed:"; tail -40 "$logs/$name.log"; status=1
  fi
done
exit $status
