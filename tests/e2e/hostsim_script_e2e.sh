#!/bin/sh
# hostsim.exe run by a script with the real DLL: a game to start with, the
# plug-in's menu item, moving about the notation, a screenshot, the game
# written back; faulty scripts stop with status 2 and say why.
# Usage: hostsim_script_e2e.sh BIN_DIR SOURCE_DIR (run under Wine's display).
set -u
bin=$1
src=$2
out=$(mktemp -d)
# The plug-in saves its settings beside the host when it stops.
trap 'rm -rf "$out" "$bin/copy_game.dat"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
is_png() { [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

host() { wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" "$@"; }

host --start "$src/examples/hostsim_start_game.pgn" --text "$src/examples/opera_game_ru.txt" \
  --script "menu; goto 18; goto-side 1 2; shot-main $out/main.png; shot-screen $out/screen.png" \
  --pgn "$out/game.pgn" 2>"$out/err"
rc=$?
[ $rc -eq 0 ] || fail "a good script ends with status 0, not $rc: $(cat "$out/err")"
is_png "$out/main.png" || fail "shot-main writes a PNG"
# A PNG's width: the big-endian word at byte 16.
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }
is_png "$out/screen.png" && [ "$(png_width "$out/screen.png")" -gt "$(png_width "$out/main.png")" ] ||
  fail "shot-screen writes a PNG of the screen, wider than the main window"
grep -q "(9... Na5 10. Bc2 c5 11. d4 Qc7 {the old main road}) 10. d4 Nbd7" "$out/game.pgn" || fail "side line kept"
grep -q "30. exf5 Qf6 \*" "$out/game.pgn" || fail "the game is written back whole"

# The plug-in's item picked as a person would: Alt into the menu bar, Down
# into "Плагины", Enter on its first item.
host --text "$src/examples/opera_game_ru.txt" --script "menu-bar; key Down; key Enter; wait Копирование партии" 2>"$out/err"
rc=$?
[ $rc -eq 0 ] || fail "the plug-in's item picked from the menu bar opens its window (status $rc): $(cat "$out/err")"

host --screenshot "$out/quit.png" --quit 2>"$out/err"
rc=$?
[ $rc -eq 0 ] && is_png "$out/quit.png" || fail "--screenshot with --quit saves a PNG, status 0 (status $rc)"
host --screenshot "$out/no/such/dir/x.png" --quit 2>"$out/err"
rc=$?
[ $rc -eq 1 ] || fail "a screenshot that cannot be saved ends with status 1, not $rc"
grep -qF "cannot write" "$out/err" || fail "an unsaved screenshot says so (it said: $(cat "$out/err"))"

# Without --quit the host stays open: the screenshot comes before, not after its last window is gone.
wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" --screenshot "$out/live.png" 2>/dev/null &
live=$!
tries=0
while ! is_png "$out/live.png" && [ $tries -lt 40 ]; do sleep 0.5; tries=$((tries + 1)); done
kill "$live" 2>/dev/null
wait "$live" 2>/dev/null
is_png "$out/live.png" || fail "--screenshot alone saves a PNG while the host is open"

expect_refusal() {
  script=$1
  message=$2
  host --script "$script" 2>"$out/err" >/dev/null
  rc=$?
  [ $rc -eq 2 ] || fail "\"$script\" ends with status 2, not $rc"
  grep -qF "$message" "$out/err" || fail "\"$script\" says: $message (it said: $(cat "$out/err"))"
}
expect_refusal "menu; fly 3" 'hostsim: step "fly 3" is not a known step'
expect_refusal "menu; goto 999" 'hostsim: step "goto 999": the game has no such move'
expect_refusal "key F13" 'hostsim: step "key F13" names no key this script knows'

# Kept going, the same faults are named and skipped, and the rest of the script still runs.
host --start "$src/examples/hostsim_start_game.pgn" --keep-going \
  --script "key F13; goto 999; fly 3; goto 18; key F5; key 7" --pgn "$out/kept.pgn" 2>"$out/err"
rc=$?
[ $rc -eq 0 ] || fail "--keep-going ends with status 0, not $rc"
for note in 'step "key F13" names no key this script knows; skipped' \
  'step "goto 999": the game has no such move; skipped' 'step "fly 3" is not a known step; skipped'; do
  grep -qF "hostsim: $note" "$out/err" || fail "--keep-going says: $note (it said: $(cat "$out/err"))"
done
[ "$(grep -c '; skipped' "$out/err")" -eq 3 ] || fail "--keep-going names only the three faulty steps"
grep -q "30. exf5 Qf6 \*" "$out/kept.pgn" || fail "--keep-going still writes the game"

# Found by random input (scripts/monkey.sh, seed 118): F10 in the main window opens its menu,
# whose own loop held back the quit at the script's end, and the host never ended.
timeout -k 5 30 wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" --text "$src/examples/opera_game_ru.txt" \
  --keep-going --script "menu; wait Копирование партии; key Escape; key F10" >/dev/null 2>"$out/err"
rc=$?
[ $rc -eq 124 ] || [ $rc -eq 137 ] && wineserver -k
[ $rc -eq 0 ] || fail "a script ending in the main window's menu ends the host with status 0, not $rc"

[ $failures -eq 0 ] && echo "hostsim script e2e: all passed"
exit $failures
