#!/bin/sh
# The release archive as a player uses it: unpacked alone into an empty folder
# beside a copy of hostsim.exe, its DLL loads from "plugins", its menu item
# walks a real game with Enter into the tree copygame-insert gives, and all it
# loads is there: only DLLs Windows provides (the build's DLL check, with the
# project's version), both pictures of the options button on screen, the
# settings it saved beside the host read back. The sums hold, and the guide is
# text Notepad shows that quotes every caption and message the plug-in shows.
# Usage: package_e2e.sh ZIP HOSTSIM_EXE SOURCE_DIR COPYGAME_INSERT_EXE VERSION (under Wine's display).
set -u
zip=$1
hostsim=$2
src=$3
tool=$4
version=$5
host=$(mktemp -d)
out=$(mktemp -d)
trap 'rm -rf "$host" "$out"' EXIT
[ -f "$zip" ] || { echo "FAILED: no $zip: make it with scripts/package.sh"; exit 1; }
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
. "$src/tests/e2e/pgn_movetext.sh"

[ "$(basename "$zip")" = "copy_game-$version-win32.zip" ] || fail "the archive is named by the project's version $version"
(cd "$host" && unzip -q "$zip") || { echo "FAILED: $zip does not unpack"; exit 1; }
cp "$hostsim" "$host/"
dll=$host/plugins/copy_game.dll

# ---- the files
(cd "$host" && sha256sum --quiet --strict -c SHA256SUMS.txt) || fail "a file differs from its SHA-256"
for file in $(cd "$host" && find . -type f ! -name SHA256SUMS.txt ! -name hostsim.exe | sed 's|^\./||'); do
  grep -q "  $file\$" "$host/SHA256SUMS.txt" || fail "SHA256SUMS.txt has no sum of $file"
done
# ---- the DLL: exports, imports, version resource; stripped
bash "$src/scripts/check_dll.sh" "$dll" "$src/src/plugin/allowed_imports.txt" "$src/src/host/plugin_exports.h" "$version" ||
  fail "the packed DLL fails the DLL check"
i686-w64-mingw32-objdump -h "$dll" | grep -q '\.debug' && fail "the packed DLL carries debugging sections"
[ -z "$(i686-w64-mingw32-nm "$dll" 2>/dev/null)" ] || fail "the packed DLL carries a symbol table"

# ---- the texts: Notepad's line ends, the guide's byte-order mark
for text in copy_game_ru.txt copy_game_en.txt; do
  [ -s "$host/$text" ] || { fail "$text is missing or empty"; continue; }
  [ "$(tr -cd '\n' <"$host/$text" | wc -c)" = "$(grep -c "$(printf '\r')\$" "$host/$text")" ] ||
    fail "$text has a line that does not end in CR LF"
done
[ "$(head -c 3 "$host/copy_game_ru.txt" | od -An -tx1 | tr -d ' \n')" = "efbbbf" ] ||
  fail "the guide does not start with the UTF-8 byte-order mark"
iconv -f utf-8 -t utf-16 "$host/copy_game_ru.txt" >/dev/null 2>&1 || fail "the guide is not UTF-8"
grep -qF "$version" "$host/copy_game_en.txt" || fail "the English note does not name version $version"
# The guide quotes every caption, title and message the plug-in shows (wide
# string literals with Cyrillic in the sources), line breaks aside.
flat() { tr -s ' \r\n' '   '; }
flat <"$host/copy_game_ru.txt" >"$out/guide"
LC_ALL=C.UTF-8 grep -rhoP '\b[Lu]"(\\"|[^"])*[\x{0400}-\x{04FF}](\\"|[^"])*"' "$src/src" |
  sed -E 's/^[Lu]"//; s/"$//; s/\\"/"/g; s/ +$//' | sort -u >"$out/captions"
[ -s "$out/captions" ] || fail "no captions found in the sources"
while IFS= read -r caption; do
  grep -qF "$(printf '%s' "$caption" | flat)" "$out/guide" || fail "the guide does not quote \"$caption\""
done <"$out/captions"

# ---- the walk: menu, decision window, Enter until it closes
wine "$tool" "$src/examples/opera_game_ru.txt" | movetext >"$out/expected"
grep -q "(4... dxe5 5. Qxd8+ Kxd8 6. Nxe5" "$out/expected" || fail "copygame-insert lost the side line"
run_host() { wine "$host/hostsim.exe" --plugin "$dll" --text "$src/examples/opera_game_ru.txt" "$@" 2>"$out/err"; }
# The options button of the window whose top left corner is at X Y in the
# picture (354..369, 5..20 of a 400-pixel window): FORMAT of its pixels.
options_button() { /usr/bin/convert "$1" -crop 16x16+$(($2 + 354))+$(($3 + 5)) +repage -format "$4" info:; }
# A button without its pictures is a light face (mean about 0.85, grey);
# the active picture is a blue disc, the inactive one a grey disc.
shows() { awk -v v="$1" -v min="$2" -v max="$3" 'BEGIN { exit !(v > min && v < max) }'; }

# The item picked from the menu bar: "Плагины", its first item.
pick="menu-bar; key Down; key Enter; wait Копирование партии"
if run_host --script "$pick; shot $out/window.png; enter-until-closed" --pgn "$out/game.pgn"; then
  iconv -f cp1251 -t utf-8 "$out/game.pgn" | movetext >"$out/walked"
  cmp -s "$out/expected" "$out/walked" || { fail "the walk differs from copygame-insert:"; diff "$out/expected" "$out/walked"; }
  blue=$(options_button "$out/window.png" 0 0 '%[fx:mean.b-mean.r]')
  shows "$blue" 0.2 1 || fail "the active window's options button shows no plugins\\opt_u.gif (blue minus red: $blue)"
else
  fail "the walk in hostsim.exe: $(cat "$out/err")"
fi

# The plug-in kept its place beside the host; the next run opens there, and
# the settings window over it leaves it inactive, with the other picture.
settings=$host/copy_game.dat
if [ "$(stat -c %s "$settings" 2>/dev/null)" = 17 ]; then
  left=$(od -An -tu1 -j0 -N4 "$settings" | awk '{print $3 * 256 + $4}')
  top=$(od -An -tu1 -j4 -N4 "$settings" | awk '{print $3 * 256 + $4}')
  steps="menu; wait Копирование партии; click 362 13; wait Настройки; shot-screen $out/screen.png"
  if run_host --script "$steps; key Escape; key Escape"; then
    grey=$(options_button "$out/screen.png" "$left" "$top" '%[fx:mean]')
    shows "$grey" 0.2 0.75 || fail "the inactive window's options button shows no plugins\\opt_g.gif (mean: $grey)"
  else
    fail "the settings window in hostsim.exe: $(cat "$out/err")"
  fi
else
  fail "the plug-in saved no 17-byte copy_game.dat beside the host"
fi

[ $failures -eq 0 ] && echo "package e2e: all passed"
exit $failures
