#!/usr/bin/env bash
# Fuzzes a reader of outside bytes with libFuzzer for a number of seconds (default 600):
#   scripts/fuzz.sh [settings|nc] [seconds]
# settings: the settings file image and its readers; nc: the NC point file read for appending.
# New inputs collect in build-fuzz/<target>-corpus, crashes in build-fuzz/<target>-crash-*; add
# what matters to tests/fuzz/<target>-corpus, which the test command replays.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-settings}
seconds=${2:-600}
case "$target" in
  settings) entry=tests/fuzz/SettingsFuzz.cpp ;;
  nc) entry=tests/fuzz/NcPointFuzz.cpp ;;
  *) echo "usage: $0 [settings|nc] [seconds]" >&2; exit 2 ;;
esac
if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang
fi
mkdir -p "build-fuzz/$target-corpus"
mapfile -t sources < <(find src/core -name '*.cpp' | sort)
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
  "${sources[@]}" "$entry" -o "build-fuzz/${target}_fuzz"
"build-fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=65536 -artifact_prefix="build-fuzz/$target-" \
  -print_final_stats=1 "build-fuzz/$target-corpus" "tests/fuzz/$target-corpus"
