#!/bin/sh
# hostsim.exe with the real DLL walks a real annotated game, every proposal
# accepted with Enter, into the tree copygame-insert gives for the same text
# (one engine, with or without windows); Russian letters and Unicode
# figurines on the clipboard give the same tree, and so does a walk that
# opens the settings window on the way and cancels it. Real texts as people
# copy them, a Russian book score in the em-dash long notation and a playing
# site's download with clocks, give the games their authors meant, written by
# hand beside them (tests/e2e/texts/NAME.expected).
# Usage: decision_walk_e2e.sh BIN_DIR SOURCE_DIR (run under Wine's display;
# copygame-insert.exe of the same build beside hostsim.exe).
set -u
bin=$1
src=$2
out=$(mktemp -d)
# The plug-in saves its settings beside the host when it stops; settings left
# there earlier would change the walk's comment policy and the window's place.
rm -f "$bin/copy_game.dat"
trap 'rm -rf "$out" "$bin/copy_game.dat"' EXIT
failures=0

. "$src/tests/e2e/pgn_movetext.sh"

wine "$bin/copygame-insert.exe" "$src/examples/opera_game_ru.txt" | movetext >"$out/expected"
grep -q "(4... dxe5 5. Qxd8+ Kxd8 6. Nxe5" "$out/expected" || { echo "FAILED: copygame-insert lost the side line"; exit 1; }
# The options button of a 400-pixel window is at client 354..370, 5..21.
settings="key Enter; key Enter; click 362 13; wait Настройки; key Escape;"
for walk in opera_game_ru: opera_game_figurines: "opera_game_ru:$settings"; do
  text=${walk%%:*}
  if ! wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" --text "$src/examples/$text.txt" \
      --script "menu; wait Копирование партии; ${walk#*:} enter-until-closed" --pgn "$out/$text.pgn" 2>"$out/err"; then
    echo "FAILED: $walk: $(cat "$out/err")"
    failures=$((failures + 1))
    continue
  fi
  # The stand-in host writes its PGN in the ANSI code page.
  iconv -f cp1251 -t utf-8 "$out/$text.pgn" | movetext >"$out/$text"
  if ! cmp -s "$out/expected" "$out/$text"; then
    echo "FAILED: $walk walked with Enter differs from copygame-insert:"
    diff "$out/expected" "$out/$text"
    failures=$((failures + 1))
  fi
done
for text in reti_tartakower_ru_book.txt legall_site_download.pgn; do
  name=${text%.*}
  if ! wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" --text "$src/tests/e2e/texts/$text" \
      --script "menu; wait Копирование партии; enter-until-closed" --pgn "$out/$name.pgn" 2>"$out/err"; then
    echo "FAILED: $text: $(cat "$out/err")"
    failures=$((failures + 1))
    continue
  fi
  { iconv -f cp1251 -t utf-8 "$out/$name.pgn" | movetext; echo; } >"$out/$name"
  if ! cmp -s "$src/tests/e2e/texts/$name.expected" "$out/$name"; then
    echo "FAILED: $text walked with Enter is not its author's game:"
    diff "$src/tests/e2e/texts/$name.expected" "$out/$name"
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "decision walk e2e: all passed"
exit $failures
