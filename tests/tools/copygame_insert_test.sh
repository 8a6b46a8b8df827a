#!/usr/bin/env bash
# copygame-insert end to end: games walked into the stand-in host by accepting
# every proposal or the choices given, rejected moves, and refusals with exit status 2.
# usage: copygame_insert_test.sh PATH-TO-copygame-insert
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tool_checks.sh" "$@"

# The roster of a game whose players and event are not known.
roster() {  # result
  printf '[Event "?"]\n[Site "?"]\n[Date "????.??.??"]\n[Round "?"]\n[White "?"]\n[Black "?"]\n'
  printf '[Result "%s"]\n\n' "$1"
}

# The walk's PGN against an exact expected file, lines checked for width.
expect_pgn_file() {  # name expected-file args...
  local name=$1 expected=$2
  shift 2
  "$tool" "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ $status = 0 ] || fail "$name: exit status $status"
  diff -u "$expected" "$work/out" > "$work/diff" || { fail "$name"; cat "$work/diff"; }
  check_line_widths "$name" "$work/out"
}

# A game of unknown players: the roster, then `movetext` (given on one line, ending in
# the result) as it is wrapped; the lines are joined again to compare.
expect_pgn() {  # name movetext args...
  local name=$1 movetext=$2
  shift 2
  { roster "${movetext##* }"; printf '%s\n' "$movetext"; } > "$work/expected"
  "$tool" "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ $status = 0 ] || fail "$name: exit status $status"
  { sed '/^$/q' "$work/out"; sed '1,/^$/d' "$work/out" | paste -sd ' '; } > "$work/joined"
  diff -u "$work/expected" "$work/joined" > "$work/diff" || { fail "$name"; cat "$work/diff"; }
  check_line_widths "$name" "$work/out"
}

# The overview's walk: the comment added on the way, the result as a comment.
overview=$here/overview_game.txt
expect_pgn "policy add" "1. e4 e5 2. Nf3 {good} Nc6 {1-0} 1-0" --policy add "$overview"
[ ! -s "$work/err" ] || fail "policy add: wrote to stderr"
expect_pgn "policy ask, proposals accepted" "1. e4 e5 2. Nf3 {good} Nc6 {1-0} 1-0" "$overview"
expect_pgn "policy skip" "1. e4 e5 2. Nf3 Nc6 {1-0} 1-0" --policy=skip "$overview"
# The result skipped is not the game's.
expect_pgn "choices list, then Enter" "1. e4 e5 2. Nf3 {Nc6} *" --choices 0,0,0,5,4,5 "$overview"
expect_pgn "choices list running out" "1. e4 e5 2. Nf3 Nc6 {1-0} 1-0" --choices=0,0,0,5 "$overview"
# A result written with an en dash is the game's result as PGN writes it.
printf '1. e4 e5 2. Nf3 Nc6 1\xe2\x80\x930' > "$work/en_dash_result.txt"
expect_pgn "result with an en dash" "1. e4 e5 2. Nf3 Nc6 {1–0} 1-0" "$work/en_dash_result.txt"

# Side lines written as PGN writes them rebuild the same tree.
expect_pgn_file "side lines rebuilt" "$here/insert_side_lines.pgn" "$here/insert_side_lines.pgn"

# One game in five notations gives one main line.
ruy="1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 Nb8"
ruy="$ruy 10. d4 Nbd7 11. c4 c6 12. cxb5 axb5 13. Nc3 Bb7 14. Bg5 b4 15. Nb1 h6 16. Bh4 c5 17. dxe5 Nxe4"
ruy="$ruy 18. Bxe7 Qxe7 {1-0} 1-0"
for form in san long russian cyrillic_layout figurines; do
  expect_pgn "notation: $form" "$ruy" "$here/insert_ruy_$form.txt"
  [ ! -s "$work/err" ] || { fail "notation $form: moves rejected"; cat "$work/err"; }
done
expect_pgn "--encoding utf8" "$ruy" --encoding utf8 "$here/insert_ruy_figurines.txt"
expect_pgn "--encoding cp1251" "$ruy" --encoding=cp1251 "$here/insert_ruy_cyrillic_layout.txt"

# A real game typed in the Russian layout (the Cyrillic "с" settled by the position) and its
# Latin twin walk into the same game.
opera="{Морфи - герцог Брауншвейгский и граф Изуар, Париж 1858} 1. e4 e5 2. Nf3 d6 3. d4 Bg4"
opera="$opera 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5"
opera="$opera 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8"
opera="$opera 17. Rd8# {1-0} 1-0"
for twin in cyrillic_layout latin_twin; do
  sed -n 3,6p "$here/${twin}_games.txt" > "$work/opera.txt"
  expect_pgn "real game: $twin" "$opera" "$work/opera.txt"
  [ ! -s "$work/err" ] || { fail "real game $twin: moves rejected"; cat "$work/err"; }
done

# Russian "с": lowercase is the c-file first, the bishop when the host rejects the pawn;
# uppercase is the bishop alone, and a bishop the host rejects is reported like any move.
cyrillic() { printf '%s' "$1" | iconv -f utf-8 -t cp1251 > "$work/$2"; }
cyrillic '1. c4 e6 2. g3 d5 3. Bg2 Nf6 4. Nc3 c6 5. схd5 exd5 6. d4 Сe7 7. Сg5' c_file.txt
expect_pgn "lowercase с: the pawn before the bishop" \
  "1. c4 e6 2. g3 d5 3. Bg2 Nf6 4. Nc3 c6 5. cxd5 exd5 6. d4 Be7 7. Bg5 *" "$work/c_file.txt"
[ ! -s "$work/err" ] || { fail "lowercase с: moves rejected"; cat "$work/err"; }
cyrillic '1. b3 d5 2. Bb2 d4 3. схd4' c_bishop.txt
expect_pgn "lowercase с: the bishop after the pawn" "1. b3 d5 2. Bb2 d4 3. Bxd4 *" "$work/c_bishop.txt"
cyrillic '1. c3 d5 2. Nf3 d4 3. Сd4 Nc6' c_upper.txt
expect_pgn "uppercase С: never the pawn" "1. c3 d5 2. Nf3 d4 *" "$work/c_upper.txt" --proposals numbers
printf 'entry 4 "3. Сd4": rejected, skipped\nentry 5 "Nc6": rejected, skipped\n' > "$work/err.expected"
diff -u "$work/err.expected" "$work/err" || fail "uppercase С rejected as any move"
cyrillic '1. d4 Сс5' c_twice.txt
expect_pgn "a pawn move names its file once" "1. d4 *" "$work/c_twice.txt"

# A bracket or ";" right after a move; the long form with the en dash; castling marks.
printf '1.e4{best by test} e5 2.Nf3[%%clk 0:01:02] Nc6;x\n3.Bb5(3.Bc4)' > "$work/brackets.txt"
expect_pgn "brackets end a move" "1. e4 {best by test} e5 2. Nf3 Nc6 {;x} 3. Bb5 (3. Bc4) *" \
  --policy add "$work/brackets.txt"
cyrillic '1. e2–e4 e7–e5 2. Ng1–f3 Nb8–c6' en_dash.txt
expect_pgn "en dash in the long form" "1. e4 e5 2. Nf3 Nc6 *" "$work/en_dash.txt"
[ ! -s "$work/err" ] || { fail "en dash: moves rejected"; cat "$work/err"; }
printf '1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O! d6 5. d3 Bg4 6. Nc3 Qd7 7. h3 O-O-O?! 8. hxg4' > "$work/castling.txt"
expect_pgn "castling keeps its mark" \
  '1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O $1 d6 5. d3 Bg4 6. Nc3 Qd7 7. h3 O-O-O $6 8. hxg4 *' "$work/castling.txt"

# A proposal the host rejects is reported and skipped; the walk goes on.
printf '1.e4 e5 2.Ke5 2.Nf3 Nc6' > "$work/rejected.txt"
expect_pgn "rejected move skipped" "1. e4 e5 2. Nf3 Nc6 *" --proposals numbers "$work/rejected.txt"
printf 'entry 2 "2.Ke5": rejected, skipped\n' > "$work/err.expected"
diff -u "$work/err.expected" "$work/err" || fail "rejection reported on stderr"
# By default the text's numbers decide: a move that fits nowhere is proposed to skip,
# a slip in one number is mended by the count around it, and stderr tells both.
expect_pgn "number fits nowhere" "1. e4 e5 2. Nf3 Nc6 *" "$work/rejected.txt"
{ echo 'entry 2 "2.Ke5": no place in the game fits the move numbers, proposed to skip'
  echo "entry 3 \"2.Nf3\": back in step with the text's numbers"; } > "$work/err.expected"
diff -u "$work/err.expected" "$work/err" || fail "out of step reported on stderr"
printf '1.e4 e5 2.Nf3 Nc6 2.Bc4 Bc5 4.c3 Nf6' > "$work/slip.txt"
expect_pgn "slip in a number" "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6 *" "$work/slip.txt"
{ echo 'entry 4 "2.Bc4": its number breaks the count of the moves around it, taken as they count it'
  echo "entry 6 \"4.c3\": back in step with the text's numbers"; } > "$work/err.expected"
diff -u "$work/err.expected" "$work/err" || fail "slip reported on stderr"
printf '1.e4 1...Кре5' | iconv -f utf-8 -t cp1251 > "$work/rejected_ru.txt"
expect_pgn "rejected Russian move" "1. e4 *" --proposals numbers "$work/rejected_ru.txt"
grep -qx 'entry 1 "1...Кре5": rejected, skipped' "$work/err" || { fail "Russian entry text on stderr"; cat "$work/err"; }

# A starting game, its side line kept.
printf '[Event "start"]\n\n1. e4 (1. d4) e5 *\n' > "$work/start.pgn"
printf '2.Nf3 Nc6' > "$work/continue.txt"
{ roster "*" | sed 's/^\[Event "?"\]$/[Event "start"]/'; echo '1. e4 (1. d4) 1... e5 2. Nf3 Nc6 *'; } > "$work/expected"
expect_pgn_file "--start, its tags kept" "$work/expected" --start "$work/start.pgn" "$work/continue.txt"

# Tag pairs at the head of the text are the game's tags: the roster in its order, the rest
# after it in theirs, values escaped again; the SetUp and FEN the text claims give way to the
# game's own start, its Result to the result of the walk. A comment after them stays.
cat > "$work/tagged.txt" <<'TEXT'
  [Black "Duke Karl / Count Isouard"] [Annotator "A \"quoted\" \\ name"]
[White "Morphy"]
[ECO "C41"]	[Event "Paris"]
[Event "Paris Opera"]
[SetUp "1"]
[FEN "8/8/8/8/8/8/8/K6k w - - 0 1"]
[Result "0-1"]
{In the box} 1.e4 e5 2.Nf3 d6 1/2-1/2
TEXT
cat > "$work/expected" <<'PGN'
[Event "Paris Opera"]
[Site "?"]
[Date "????.??.??"]
[Round "?"]
[White "Morphy"]
[Black "Duke Karl / Count Isouard"]
[Result "1/2-1/2"]
[Annotator "A \"quoted\" \\ name"]
[ECO "C41"]

{In the box} 1. e4 e5 2. Nf3 d6 {1/2-1/2} 1/2-1/2
PGN
expect_pgn_file "tag pairs and a comment" "$work/expected" --policy add "$work/tagged.txt"
sed -n 1,7p "$work/tagged.txt" > "$work/tags_only.txt"
printf '1.e4 e5 2.Nf3 d6 1/2-1/2\n' >> "$work/tags_only.txt"
grep -v '{In the box}' "$work/expected" > "$work/expected_no_comment"
printf '1. e4 e5 2. Nf3 d6 {1/2-1/2} 1/2-1/2\n' >> "$work/expected_no_comment"
expect_pgn_file "tag pairs" "$work/expected_no_comment" --policy add "$work/tags_only.txt"
# A broken tag ends the head: it and all after it are the text, as before.
printf '[White "Morphy"]\n[Black "Duke]\n1.e4 e5' > "$work/broken_tag.txt"
{ roster "*" | sed 's/^\[White "?"\]$/[White "Morphy"]/'; echo '{Black "Duke} 1. e4 e5 *'; } > "$work/expected"
expect_pgn_file "broken tag pair" "$work/expected" --policy add "$work/broken_tag.txt"

# The result: the text's own after its last main-line move, else what the board shows.
printf '1.e4 e5 (1...c5) 0-1' > "$work/side_line_result.txt"
expect_pgn "result after a side line" "1. e4 e5 (1... c5 {0-1}) 0-1" --policy skip "$work/side_line_result.txt"
printf '1.e4 1-0 1...e5' > "$work/r2.txt"
expect_pgn "result the main line outgrew" "1. e4 {1-0} e5 *" --policy add --proposals numbers "$work/r2.txt"
printf '1.f3 e5 2.g4 Qh4#' > "$work/mate.txt"
expect_pgn "checkmate without a result" "1. f3 e5 2. g4 Qh4# 0-1" "$work/mate.txt"
printf '[FEN "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1"]\n*\n' > "$work/stalemate_start.pgn"
printf '1.Qf7' > "$work/stalemate.txt"
{ roster "1/2-1/2"; printf '[SetUp "1"]\n[FEN "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1"]\n\n1. Qf7 1/2-1/2\n'; } |
  sed '8{/^$/d}' > "$work/expected"
expect_pgn_file "stalemate" "$work/expected" --start "$work/stalemate_start.pgn" "$work/stalemate.txt"

# Standard input, and what the clipboard holds: UTF-16 text, a NUL that ends it.
expect_pgn "standard input" "1. e4 e5 2. Nf3 {good} Nc6 {1-0} 1-0" - < "$overview"
for form in utf-16 utf-16le utf-16be; do
  iconv -f utf-8 -t "$form" "$here/insert_ruy_russian.txt" > "$work/ruy16.txt"
  expect_pgn "$form text" "$ruy" "$work/ruy16.txt"
  [ ! -s "$work/err" ] || { fail "$form: moves rejected"; cat "$work/err"; }
done
printf '1.e4 {a\0b} e5' > "$work/nul.txt"
expect_pgn "NUL ends the text" "1. e4 {a} *" --policy add "$work/nul.txt"
grep -q "nul.txt: the text ends at the NUL character at byte 7" "$work/err" || { fail "NUL noted"; cat "$work/err"; }
expect_pgn "endless device" "*" /dev/zero

# Side lines nested 12,000 deep, within a thread's usual 1 MB of stack.
awk -v depth=12000 'BEGIN {
  split("Nf3 Nf6 Ng1 Ng8", line, " "); split("Nh3 Nh6 Nh4 Nh5", beside, " ")
  for (d = 0; d < depth; d++) {
    n = int(d / 2) + 1; k = d % 4 + 1
    if (d % 2 == 0) printf "%d. %s (%d. %s ", n, beside[k], n, line[k]
    else printf "%s (%d... %s ", beside[k], n, line[k]
  }
  for (d = 0; d < depth; d++) printf ")"
}' > "$work/deep.txt"
(ulimit -s 1024; "$tool" --policy add "$work/deep.txt" > "$work/deep.pgn" 2> "$work/err")
status=$?
[ $status = 0 ] || fail "deep side lines: exit status $status"
[ "$(grep -o '(' "$work/deep.pgn" | wc -l)" = 12000 ] || fail "deep side lines: 12000 side lines written"
check_line_widths "deep side lines" "$work/deep.pgn"
: > "$work/nothing.txt"
(ulimit -s 1024; "$tool" --start "$work/deep.pgn" "$work/nothing.txt" > "$work/deep_again.pgn")
cmp -s "$work/deep.pgn" "$work/deep_again.pgn" || fail "deep side lines read back to the same game"

# Nothing to walk: the walk ends at once.
: > "$work/empty.txt"
expect_pgn "empty text" "*" "$work/empty.txt"

# Refusals.
check_common_options copygame-insert
expect_refusal "empty --start" "--start needs a value" --start "" "$overview"
expect_refusal "empty --start=" "--start needs a value" --start= "$overview"
truncate -s 600M "$work/huge.txt"
expect_refusal "file beyond the limit" "huge.txt: text too large (the tools read at most 536870912 bytes)" "$work/huge.txt"
expect_refusal "bytes quoted as escapes" "unknown option '--\\\\xFF'" $'--\xff' "$overview"
expect_refusal "missing file" "cannot open $work/none.txt: No such file" "$work/none.txt"
expect_refusal "directory" "cannot read $work" "$work"
expect_refusal "no file" "no FILE given" --policy add
expect_refusal "two files" "only one FILE" "$overview" "$overview"
expect_refusal "unknown option" "unknown option '--pgn'" --pgn "$overview"
expect_refusal "unknown policy" "unknown policy 'always'" --policy always "$overview"
expect_refusal "choice out of range" "bad choice list '0,6'" --choices 0,6 "$overview"
expect_refusal "choice not a digit" "bad choice list 'a'" --choices a "$overview"
expect_refusal "empty choice" "bad choice list '0,,1'" --choices 0,,1 "$overview"
expect_refusal "option without value" "--choices needs a value" "$overview" --choices
expect_refusal "unknown encoding" "unknown encoding 'koi8'" --encoding koi8 "$overview"
expect_refusal "missing start game" "cannot open $work/none.pgn" --start "$work/none.pgn" "$overview"
printf '1. e4 e5 2. Ke5 *' > "$work/illegal.pgn"
expect_refusal "illegal start game" "illegal.pgn: not a game the host can start from" --start "$work/illegal.pgn" "$overview"
expect_refusal "usage shown" "usage: copygame-insert" --bogus

finish copygame-insert
