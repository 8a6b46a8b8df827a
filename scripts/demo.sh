#!/usr/bin/env bash
# The main job: builds the real DLL and loads it into the stand-in host under
# Wine, shows the plug-in's menu item, picks it and saves a screenshot; then
# walks a Russian game text into the stand-in host's game tree without windows
# (reader, insertion engine, legal-move checks) and prints the tree as PGN.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
source scripts/wine_env.sh
bash scripts/build.sh win32 hostsim
bash scripts/build.sh native copygame-read copygame-insert

mkdir -p build/demo
bin=build/win32/bin
echo "== the plug-in in the stand-in host"
in_display wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" \
  --print-menu --pick-plugin-item --screenshot build/demo/hostsim.bmp --quit
/usr/bin/convert build/demo/hostsim.bmp build/demo/hostsim.png
echo "screenshot: build/demo/hostsim.png"

game=examples/opera_game_ru.txt
echo
echo "== $game"
cat "$game"
echo
echo "== its entries (build/demo/entries.txt)"
build/native/bin/copygame-read "$game" > build/demo/entries.txt
head -n 12 build/demo/entries.txt
echo "... $(wc -l < build/demo/entries.txt) entries in all"
echo
echo "== walked into an empty game, every proposal accepted, comments added"
build/native/bin/copygame-insert --policy add "$game" | tee build/demo/game.pgn
