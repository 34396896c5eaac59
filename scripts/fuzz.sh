#!/usr/bin/env bash
# Fuzzes the settings file reader with libFuzzer for a number of seconds (default 600):
#   scripts/fuzz.sh [seconds]
# New inputs collect in build-fuzz/corpus, crashes in build-fuzz/crash-*; add what matters to
# tests/fuzz/corpus, which the test command replays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang
fi
mkdir -p build-fuzz/corpus
mapfile -t sources < <(find src/core -name '*.cpp' | sort)
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc/core \
  "${sources[@]}" tests/fuzz/SettingsFuzz.cpp -o build-fuzz/settings_fuzz
build-fuzz/settings_fuzz -max_total_time="$seconds" -max_len=65536 -artifact_prefix=build-fuzz/ \
  -print_final_stats=1 build-fuzz/corpus tests/fuzz/corpus
