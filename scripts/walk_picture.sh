#!/usr/bin/env bash
# Remakes docs/walk.gif, the README's moving picture of a walk: the stand-in
# host's script opens the menu and picks the plug-in's item, accepts entries
# with Enter, enters and leaves a side line, opens and closes the settings
# window, and takes a screenshot of the screen after each frame's steps;
# ImageMagick adds a caption to each and joins them.
#   bash scripts/walk_picture.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
source scripts/wine_env.sh
bash scripts/build.sh win32 hostsim

# One row a frame: the script steps before its screenshot | how long it stays
# (1/100 s) | its caption.
frames=(
  "|200|Copy a game's text, then switch to Tarvik"
  "menu-bar; key Down|300|Pick Плагины → Полуавтоматическая вставка партии..."
  "key Enter; wait Копирование партии|300|The decision window: the text, its first entry selected, a choice proposed"
  "key Enter|200|Enter: the heading becomes the game's comment; 1.e4 is next"
  "key Enter|150|Enter: 1.e4, «Продолжить партию»"
  "key Enter|120|Enter: 1...e5"
  "key Enter|120|Enter: 2.Кf3, Russian piece letters"
  "key Enter|60|Enter ..."
  "key Enter|60|Enter ..."
  "key Enter|60|Enter ..."
  "key Enter|60|Enter ..."
  "key Enter|120|Enter ..."
  "key Enter|300|4...dxe5 is another 4th move for Black: «Новая ветка» is proposed"
  "key Enter|200|Enter: the side line begins beside 4...Bxf3"
  "key Enter|60|Enter ..."
  "key Enter|60|Enter ..."
  "key Enter|120|Enter ..."
  "key Enter|300|The text's ) ends the side line: «Продолжить, выйдя из ветки»"
  "key Enter|200|Enter: 5.Фxf3, back in the main line"
  "key Enter|80|Enter ..."
  "click 362 13; wait Настройки|300|The round button opens «Настройки»: what to do with comments"
  "key Escape|150|Escape closes it; nothing changed"
  "enter-until-closed|400|Enter to the end: the whole game, side line and comments, is in the host"
)

work=$(mktemp -d)
bin=build/win32/bin
trap 'rm -rf "$work" "$bin/copy_game.dat"' EXIT

# The decision window beside the main window (940 x 470 at the screen's
# corner), as tall as it: left 940, top 0, 400 x 470, comment policy "ask".
be32() {
  # shellcheck disable=SC2059
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255)))"
}
{ be32 940; be32 0; be32 400; be32 470; printf '\x00'; } >"$bin/copy_game.dat"

script=""
for i in "${!frames[@]}"; do
  steps=${frames[$i]%%|*}
  script+="${steps:+$steps; }shot-screen $work/$(printf %02d "$i").png; "
done
CG_SCREEN=1344x480 in_display sh -c 'wine "$1/hostsim.exe" --plugin "$1/copy_game.dll" --text "$2" --script "$3"' \
  sh "$bin" examples/opera_game_ru.txt "$script"

font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
args=()
for i in "${!frames[@]}"; do
  rest=${frames[$i]#*|}
  delay=${rest%%|*}
  caption=${rest#*|}
  /usr/bin/convert "$work/$(printf %02d "$i").png" -crop 1340x470+0+0 +repage \
    -background '#f0f0f0' -gravity south -splice 0x34 -font "$font" -pointsize 17 -fill '#202020' \
    -annotate +0+8 "$caption" "$work/c$i.png"
  args+=(-delay "$delay" "$work/c$i.png")
done
/usr/bin/convert "${args[@]}" -loop 0 -layers Optimize docs/walk.gif
echo "docs/walk.gif: $(stat -c %s docs/walk.gif) bytes, ${#frames[@]} frames"
