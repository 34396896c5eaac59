#!/usr/bin/env bash
# Builds and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-bench --target kavrel_bench
build-bench/bench/kavrel_bench "$@"
# Start-up and peak memory, each path in a process of its own.
for path in today new today new; do build-bench/bench/kavrel_bench --start-and-peak=$path; done
