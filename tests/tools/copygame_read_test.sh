#!/usr/bin/env bash
# copygame-read end to end: output forms, encodings, and refusals with exit status 2.
# usage: copygame_read_test.sh PATH-TO-copygame-read
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tool_checks.sh" "$@"

expect_same() {  # name expected-file actual-file
  diff -u "$2" "$3" > "$work/diff" || { fail "$1"; cat "$work/diff"; }
}

# The overview example: six entries with their ranges and fields.
cat > "$work/lines.expected" <<'OUT'
0 move 1 6 no=1 side=white piece=P from=- to=e4 promo=- nag=0 flags=- alt=- "1.e4"
1 move 6 9 no=0 side=- piece=P from=- to=e5 promo=- nag=0 flags=- alt=- "e5"
2 move 9 15 no=2 side=white piece=N from=- to=f3 promo=- nag=0 flags=- alt=- "2.Nf3"
3 comment 15 22 "{good} "
4 move 22 26 no=0 side=- piece=N from=- to=c6 promo=- nag=0 flags=- alt=- "Nc6"
5 result 26 30 "1-0"
OUT
"$tool" "$here/overview_game.txt" > "$work/lines.actual" || fail "lines: exit status $?"
expect_same "one line per entry" "$work/lines.expected" "$work/lines.actual"

cat > "$work/json.expected" <<'OUT'
[
 {"Kind":0,"Text":"1.e4","FromFile":0,"FromRank":0,"ToFile":5,"ToRank":4,"Piece":1,"MoveNo":1,"Side":1,"Capture":0,"Mate":0,"Check":0,"EqualMark":0,"Promotion":0,"Nag":0,"AltPiece":0,"StartPos":1,"EndPos":6},
 {"Kind":0,"Text":"e5","FromFile":0,"FromRank":0,"ToFile":5,"ToRank":5,"Piece":1,"MoveNo":0,"Side":0,"Capture":0,"Mate":0,"Check":0,"EqualMark":0,"Promotion":0,"Nag":0,"AltPiece":0,"StartPos":6,"EndPos":9},
 {"Kind":0,"Text":"2.Nf3","FromFile":0,"FromRank":0,"ToFile":6,"ToRank":3,"Piece":2,"MoveNo":2,"Side":1,"Capture":0,"Mate":0,"Check":0,"EqualMark":0,"Promotion":0,"Nag":0,"AltPiece":0,"StartPos":9,"EndPos":15},
 {"Kind":1,"Text":"{good} ","FromFile":0,"FromRank":0,"ToFile":0,"ToRank":0,"Piece":0,"MoveNo":0,"Side":0,"Capture":0,"Mate":0,"Check":0,"EqualMark":0,"Promotion":0,"Nag":0,"AltPiece":0,"StartPos":15,"EndPos":22},
 {"Kind":0,"Text":"Nc6","FromFile":0,"FromRank":0,"ToFile":3,"ToRank":6,"Piece":2,"MoveNo":0,"Side":0,"Capture":0,"Mate":0,"Check":0,"EqualMark":0,"Promotion":0,"Nag":0,"AltPiece":0,"StartPos":22,"EndPos":26},
 {"Kind":2,"Text":"1-0","FromFile":0,"FromRank":0,"ToFile":0,"ToRank":0,"Piece":0,"MoveNo":0,"Side":0,"Capture":0,"Mate":0,"Check":0,"EqualMark":0,"Promotion":0,"Nag":0,"AltPiece":0,"StartPos":26,"EndPos":30}
]
OUT
"$tool" --json "$here/overview_game.txt" > "$work/json.actual" || fail "json: exit status $?"
expect_same "json array keyed by field names" "$work/json.expected" "$work/json.actual"

# The same game as UTF-8 with Unicode figurines and as Windows-1251 with figurine bytes.
for mode in "" "--json"; do
  "$tool" $mode "$here/russian_game_utf8.txt" > "$work/utf8.out" || fail "utf8 $mode: exit status"
  "$tool" $mode "$here/russian_game_cp1251.txt" > "$work/cp1251.out" || fail "cp1251 $mode: exit status"
  expect_same "utf8 and cp1251 give the same entries $mode" "$work/cp1251.out" "$work/utf8.out"
  "$tool" $mode --encoding utf8 "$here/russian_game_utf8.txt" > "$work/forced.out"
  expect_same "--encoding utf8 agrees with the guess $mode" "$work/utf8.out" "$work/forced.out"
  "$tool" $mode --encoding=cp1251 "$here/russian_game_cp1251.txt" > "$work/forced.out"
  expect_same "--encoding=cp1251 agrees with the guess $mode" "$work/cp1251.out" "$work/forced.out"
done
grep -q '^3 move 40 46 no=2 side=white piece=N from=- to=f3 .* "2.¤f3"$' "$work/utf8.out" ||
  grep -q '"Text":"2.¤f3"' "$work/utf8.out" || fail "figurine knight read as a knight move"
"$tool" "$here/russian_game_utf8.txt" > "$work/utf8.lines"
grep -q 'no=12 side=white piece=P from=c to=b5 promo=- nag=0 flags=x alt=B "12.схb5"' "$work/utf8.lines" ||
  fail "c-file capture shown with its bishop alternative"
[ "$(grep -c ' move ' "$work/utf8.lines")" = 43 ] || fail "43 moves in the Russian game"

# Typed in the Russian layout, a game reads as its Latin twin: entry by entry the same fields
# (the text aside, and the bishop alternative a lowercase "с" may carry).
"$tool" "$here/cyrillic_layout_games.txt" | sed -E 's/ "[^"]*"$//' > "$work/cyrillic.fields"
"$tool" "$here/latin_twin_games.txt" | sed -E 's/ "[^"]*"$//' > "$work/latin.fields"
sed -E 's/ alt=[Bb]$/ alt=-/' "$work/cyrillic.fields" > "$work/cyrillic.direct"
expect_same "Cyrillic-layout games read as their Latin twins" "$work/latin.fields" "$work/cyrillic.direct"
[ "$(grep -c ' move ' "$work/latin.fields")" = 49 ] || fail "49 moves in the twin games"
grep -q 'piece=P from=c to=b5 promo=- nag=0 flags=x alt=B$' "$work/cyrillic.fields" ||
  fail "c-file capture kept as pawn move with the bishop as alternative"

# Forcing Windows-1251 on UTF-8 bytes gives other letters: the override is obeyed.
"$tool" --encoding cp1251 "$here/russian_game_utf8.txt" > "$work/wrong.out"
cmp -s "$work/wrong.out" "$work/utf8.lines" && fail "--encoding cp1251 ignored"

# Standard input, UTF-16 in its three forms, and texts that end at a NUL.
"$tool" - < "$here/russian_game_utf8.txt" > "$work/stdin.out" 2> "$work/err" || fail "stdin: exit status"
expect_same "standard input reads as the file" "$work/utf8.lines" "$work/stdin.out"
for form in utf-16 utf-16le utf-16be; do
  iconv -f utf-8 -t "$form" "$here/russian_game_utf8.txt" > "$work/utf16.txt"
  "$tool" "$work/utf16.txt" > "$work/utf16.out" 2> "$work/err" || fail "$form: exit status"
  expect_same "$form reads as UTF-8" "$work/utf8.lines" "$work/utf16.out"
  [ ! -s "$work/err" ] || fail "$form: wrote to stderr"
done
iconv -f utf-8 -t utf-16le "$here/russian_game_utf8.txt" > "$work/utf16.txt"
"$tool" --encoding utf16be "$work/utf16.txt" > "$work/wrong.out"
cmp -s "$work/wrong.out" "$work/utf8.lines" && fail "--encoding utf16be ignored"
{ head -c 100 "$here/russian_game_utf8.txt"; printf '\0 2.Nf3'; } > "$work/nul.txt"
"$tool" "$work/nul.txt" > "$work/nul.out" 2> "$work/err" || fail "NUL: exit status"
head -c 100 "$here/russian_game_utf8.txt" | "$tool" - > "$work/cut.out"
expect_same "a NUL ends the text" "$work/cut.out" "$work/nul.out"
grep -qx "copygame-read: $work/nul.txt: the text ends at the NUL character at byte 100; the rest is not read" \
  "$work/err" || { fail "NUL noted on stderr"; cat "$work/err"; }
for device in /dev/zero -; do
  timeout 10 "$tool" "$device" < /dev/zero > "$work/zero.out" 2> "$work/err"
  status=$?
  [ $status = 0 ] || fail "$device: exit status $status"
  grep -q "the text ends at the NUL character at byte 0" "$work/err" || fail "$device: NUL noted"
done
iconv -f utf-8 -t utf-16le <<< '1.e4' > "$work/nul16.txt"
printf '\0\0e\0' >> "$work/nul16.txt"
"$tool" "$work/nul16.txt" > "$work/nul16.out" 2> "$work/err"
grep -q "byte 10;" "$work/err" || { fail "UTF-16 NUL is a zero code unit"; cat "$work/err"; }
"$tool" "$tool" > /dev/null 2> "$work/err" || fail "a binary file: exit status"

# Refusals.
check_common_options copygame-read
truncate -s 600M "$work/huge.txt"
expect_refusal "file beyond the limit" "huge.txt: text too large (the tools read at most 536870912 bytes)" "$work/huge.txt"
expect_refusal "missing file" "cannot open $work/none.txt: No such file" "$work/none.txt"
expect_refusal "directory" "cannot read $work" "$work"
mkdir "$work/locked" && printf 'e4' > "$work/locked/game.txt" && chmod 000 "$work/locked/game.txt"
if [ "$(id -u)" != 0 ]; then
  expect_refusal "unreadable file" "Permission denied" "$work/locked/game.txt"
fi
expect_refusal "no file" "no FILE given"
expect_refusal "two files" "only one FILE" "$here/overview_game.txt" "$here/overview_game.txt"
expect_refusal "unknown option" "unknown option '--xml'" --xml "$here/overview_game.txt"
expect_refusal "unknown encoding" "unknown encoding 'koi8'" --encoding koi8 "$here/overview_game.txt"
expect_refusal "encoding without value" "needs a value" --encoding
expect_refusal "usage shown" "usage: copygame-read" --bogus

# A comment longer than the pieces the text is written out in: the Cyrillic letter, the quote
# and the tab where one piece of 65,536 bytes ends and the next begins come out whole (the
# text's closing NUL is the comment's last character).
{ printf '{'; head -c 65532 /dev/zero | tr '\0' x; printf 'Ж"\t'; head -c 70000 /dev/zero | tr '\0' y; printf '}'; } \
  > "$work/long_comment.txt"
{ printf '0 comment 1 135539 "{'; head -c 65532 /dev/zero | tr '\0' x; printf 'Ж\\"\\t'
  head -c 70000 /dev/zero | tr '\0' y; printf '}\\x00"\n'; } > "$work/long_comment.expected"
"$tool" "$work/long_comment.txt" > "$work/long_comment.actual" || fail "long comment: exit status $?"
cmp -s "$work/long_comment.expected" "$work/long_comment.actual" ||
  fail "a long comment whole across pieces: $(cmp "$work/long_comment.expected" "$work/long_comment.actual" 2>&1)"

finish copygame-read
