#!/usr/bin/env bash
# The real game texts of tests/real_texts: every author's game (NAME.pgn) is
# legal move by move, every text has its game and its row in SOURCES.md, and
# scripts/measure_real_texts.sh tells a right game from a wrong one (checked
# with stand-in tools that print the author's game, cut or stripped).
# Skipped (exit status 77) without pgn-extract.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dir=$root/tests/real_texts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pgn_extract=$(command -v pgn-extract || command -v /usr/games/pgn-extract)
[ -n "$pgn_extract" ] || { echo "pgn-extract not installed (scripts/setup.sh installs it)"; exit 77; }

kinds=" ru-article ru-book site-pgn en-prose figurine database forum squeezed "
rows=$(awk -F'|' 'NR > 2 && $2 ~ /`/ { gsub(/[ `]/, "", $2); gsub(/ /, "", $3); print $2, $3 }' "$dir/SOURCES.md")

texts=0
for text in "$dir"/*.txt; do
  name=$(basename "$text" .txt)
  texts=$((texts + 1))
  [ -f "$dir/$name.pgn" ] || fail "$name: no $name.pgn"
  grep -q "^$name " <<< "$rows" || fail "$name: no row in SOURCES.md"
done
[ $texts -ge 12 ] || fail "only $texts texts in $dir"

while read -r name kind; do
  [ -f "$dir/$name.txt" ] || fail "SOURCES.md names $name, which has no text"
  [[ "$kinds" == *" $kind "* ]] || fail "$name: unknown kind '$kind'"
done <<< "$rows"

# pgn-extract says nothing about a legal game and names the first illegal move.
for game in "$dir"/*.pgn; do
  name=$(basename "$game")
  "$pgn_extract" -s -o "$work/out.pgn" "$game" 2> "$work/err"
  [ ! -s "$work/err" ] || { fail "$name: not legal"; head -n 5 "$work/err"; }
  [ "$(grep -c '^\[Event ' "$work/out.pgn")" = 1 ] || fail "$name: not exactly one game"
  grep -q '^[0-9]*\.' "$work/out.pgn" || [[ "$name" == *.start.pgn ]] || fail "$name: no moves"
done

# Stand-in tools: each prints the author's game of the text it is given,
# as pgn-extract writes it with the given options.
stand_in() {  # name pgn-extract-options...
  local script=$work/$1
  shift
  printf '#!/usr/bin/env bash\nfor text; do :; done\n"%s" -s %s "${text%%.txt}.pgn"\n' "$pgn_extract" "$*" > "$script"
  chmod +x "$script"
  echo "$script"
}
measure() { bash "$root/scripts/measure_real_texts.sh" --tool "$1" > "$work/table" 2>&1; }
rows_with() {  # main tree: how many table rows have these answers
  awk -v main="$1" -v tree="$2" '$3 == main && $4 == tree' "$work/table" | wc -l
}
totals="main line right: %d of $texts; whole tree right: %d of $texts"

measure "$(stand_in same '')" || fail "measure failed"
[ "$(rows_with yes yes)" = $texts ] || { fail "the author's own games not all right"; cat "$work/table"; }
grep -qxF "$(printf "$totals" $texts $texts)" "$work/table" || fail "totals of the right games"
kinds_found=$(awk '$2 == "main" && $1 != "main" && $5 == $7 + 0 && $11 == $13 { n += $13 } END { print n + 0 }' "$work/table")
[ "$kinds_found" = $texts ] || { fail "totals by kind of the right games: $kinds_found"; grep 'right:' "$work/table"; }

measure "$(stand_in no_side_lines -V)" || fail "measure failed"
with_side_lines=$(grep -l '(' "$dir"/*.pgn | wc -l)
[ "$(rows_with yes no)" = "$with_side_lines" ] ||
  { fail "games without their side lines: tree not told wrong"; cat "$work/table"; }

measure "$(stand_in two_plies --plylimit 2)" || fail "measure failed"
[ "$(rows_with no no)" = $texts ] || { fail "games cut after two plies: not told wrong"; cat "$work/table"; }
grep -q '^ru_book_panov_14 .* ply 3: want 2\. c4, got end$' "$work/table" ||
  { fail "first difference of a cut game"; grep ru_book_panov_14 "$work/table"; }
grep -q '^en_forum_qsac_draw .* ply 11: want 6\. Bb5+, got end$' "$work/table" ||
  { fail "first difference of a game set up at move 6, cut before its first move"; grep en_forum_qsac_draw "$work/table"; }
grep -qxF "$(printf "$totals" 0 0)" "$work/table" || fail "totals of the wrong games"

# pgn-extract counts the plies of a set-up game from its FEN's move number.
measure "$(stand_in twelve_plies --plylimit 12)" || fail "measure failed"
grep -q '^en_forum_qsac_draw .* ply 13: want 7\. Qh5, got end$' "$work/table" ||
  { fail "first difference of a cut game set up at move 6"; grep en_forum_qsac_draw "$work/table"; }

if [ $failures -gt 0 ]; then echo "$failures failures"; exit 1; fi
echo "real texts: $texts texts, games legal, measure checked"
