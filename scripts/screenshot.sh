#!/usr/bin/env bash
# Keeps a picture of the main window:
#   scripts/screenshot.sh out.png [ja|en-US|en-GB|de] [width height|max] [--screen WxH[@scale]]
# Offscreen by default, on a screen of the size given (1920x1080 unless told; "@2" for twice
# the scale, so 2560x1440@2 is 1280 x 720 logical). Set QT_QPA_PLATFORM to use a real display
# (e.g. under Xvfb); --screen then does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
screen=1920x1080
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
if ! [[ $screen =~ ^([0-9]+)x([0-9]+)(@([0-9]+))?$ ]]; then
  echo "screen size as WxH or WxH@scale, e.g. 1366x768 or 2560x1440@2" >&2
  exit 2
fi
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kavrel_screenshot
out=$(realpath -m "${args[0]}")
config=$(mktemp --suffix=.json)
trap 'rm -f "$config"' EXIT
dpi=$((96 * ${BASH_REMATCH[4]:-1}))
printf '{"screens":[{"name":"s1","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":%d,"logicalBaseDpi":96,"dpr":1}]}\n' \
  "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$dpi" >"$config"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen:configfile=$config} build/tools/kavrel_screenshot "$out" "${args[@]:1}"
echo "$out"
