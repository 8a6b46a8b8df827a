#!/usr/bin/env bash
# The main job: the real DLL in the stand-in host under Wine. The host opens,
# the game text goes on the clipboard, the plug-in's menu item is picked, and
# every proposal of the decision window is accepted with Enter until the window
# closes; the host's game is then printed as PGN, and screenshots of the
# decision window in mid-walk and of the host's main window are saved.
#   bash scripts/demo.sh [GAME_TEXT_FILE]
set -euo pipefail
game=$(realpath "${1:-$(dirname "$0")/../examples/opera_game_ru.txt}")
cd "$(dirname "$0")/.."

bash scripts/setup.sh
source scripts/wine_env.sh
bash scripts/build.sh win32 hostsim

out=$PWD/build/demo
mkdir -p "$out"
bin=build/win32/bin
# The settings an earlier run saved beside the host would change the walk's comment policy.
rm -f "$bin/copy_game.dat"

echo "== the game text: $game"
cat "$game"
echo

# Six proposals in, the window shows a move in the middle of the game.
steps="menu; wait Копирование партии; key Enter; key Enter; key Enter; key Enter; key Enter; key Enter"
steps+="; shot $out/decision_window_raw.png; enter-until-closed; shot-main $out/hostsim_main_raw.png"
echo "== hostsim.exe: menu, then Enter until the decision window closes"
in_display sh -c 'wine "$1/hostsim.exe" --plugin "$1/copy_game.dll" --text "$2" --script "$3" --pgn "$4"' \
  sh "$bin" "$game" "$steps" "$out/game_cp1251.pgn"

for shot in decision_window hostsim_main; do
  /usr/bin/convert "$out/${shot}_raw.png" "$out/$shot.png" && rm -f "$out/${shot}_raw.png"
done
iconv -f cp1251 -t utf-8 "$out/game_cp1251.pgn" > "$out/game.pgn"
echo
echo "== the host's game afterwards ($out/game.pgn)"
cat "$out/game.pgn"
echo "screenshots: $out/decision_window.png, $out/hostsim_main.png"
