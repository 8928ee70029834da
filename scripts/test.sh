#!/usr/bin/env bash
# Sets up, builds from scratch and runs every test, once under the C locale and once
# under the Italian one (its decimal comma), from the same build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "$(nproc)"
for lingua in C it_IT.UTF-8; do
  echo "== LANG=$lingua"
  LANG=$lingua LC_ALL=$lingua QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
done
