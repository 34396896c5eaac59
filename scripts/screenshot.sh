#!/usr/bin/env bash
# Keeps a picture of the main window:  scripts/screenshot.sh out.png [ja|en-US|en-GB|de] [width height|max]
# Offscreen by default; set QT_QPA_PLATFORM to use a real display (e.g. under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kavrel_screenshot
out=$(realpath -m "$1"); shift
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/tools/kavrel_screenshot "$out" "$@"
echo "$out"
