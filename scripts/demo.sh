#!/usr/bin/env bash
# The main job: builds the real DLL and loads it into the stand-in host under
# Wine, shows the plug-in's menu item, picks it, and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
source scripts/wine_env.sh
bash scripts/build.sh win32 hostsim

mkdir -p build/demo
bin=build/win32/bin
in_display wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" \
  --print-menu --pick-plugin-item --screenshot build/demo/hostsim.bmp --quit
/usr/bin/convert build/demo/hostsim.bmp build/demo/hostsim.png
echo "screenshot: build/demo/hostsim.png"
