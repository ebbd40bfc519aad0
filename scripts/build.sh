#!/usr/bin/env bash
# Configures and builds the suite into build/ (the install tree is build/stage).
set -euo pipefail
cd "$(dirname "$0")/.."
# A build folder configured with another generator is configured afresh.
if [ -f build/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' build/CMakeCache.txt; then
  rm -rf build
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
