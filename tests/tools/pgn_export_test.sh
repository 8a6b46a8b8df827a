#!/usr/bin/env bash
# Every game text under tests/ and examples/ walked in by copygame-insert gives PGN that
# pgn-extract reads without a word, that the stand-in host's PGN reader reads back to the
# same game, and whose lines are at most 79 characters. Without pgn-extract the rest is
# still checked and the test is reported skipped (exit status 77).
# usage: pgn_export_test.sh PATH-TO-copygame-insert VERSION
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tool_checks.sh" "$@"
root=$(cd "$here/../.." && pwd)

pgn_extract=$(command -v pgn-extract || command -v /usr/games/pgn-extract)
: > "$work/nothing.txt"
count=0
while IFS= read -r -d '' text; do
  name=${text#"$root/"}
  count=$((count + 1))
  "$tool" "$text" > "$work/game.pgn" 2> /dev/null || { fail "$name: exit status $?"; continue; }
  check_line_widths "$name" "$work/game.pgn"
  "$tool" --start "$work/game.pgn" "$work/nothing.txt" > "$work/again.pgn" 2> "$work/err" ||
    { fail "$name: not read back: $(cat "$work/err")"; continue; }
  cmp -s "$work/game.pgn" "$work/again.pgn" || { fail "$name: read back to another game"; diff "$work/game.pgn" "$work/again.pgn"; }
  [ -n "$pgn_extract" ] || continue
  "$pgn_extract" -s -o "$work/extracted.pgn" "$work/game.pgn" 2> "$work/err"
  [ ! -s "$work/err" ] || { fail "$name: pgn-extract complains"; cat "$work/err" "$work/game.pgn"; }
  grep -qxF "$(grep '^\[Result ' "$work/game.pgn")" "$work/extracted.pgn" || fail "$name: pgn-extract lost the game"
done < <(find "$root/tests" "$root/examples" -type f \( -name '*.txt' -o -name '*.pgn' \) -print0 | sort -z)
[ $count -ge 10 ] || fail "only $count game texts found"

if [ -z "$pgn_extract" ] && [ $failures = 0 ]; then
  echo "pgn-extract not installed (scripts/setup.sh installs it): its checks skipped"
  exit 77
fi
finish "PGN export of $count game texts"
