#!/usr/bin/env bash
# Annotated games pasted as text, every proposal accepted: the tree the walk
# builds must be the text's own tree, as the stand-in host reads the text as
# PGN. Each game in Latin letters, Russian letters, and without Black's move
# numbers. Prints how many rebuild exactly with proposals from the brackets
# and from the move numbers alone; the brackets must rebuild every one.
# usage: insert_games_test.sh PATH-TO-copygame-insert
set -u
here=$(cd "$(dirname "$0")" && pwd)
games=$here/../insertion_games
source "$here/tool_checks.sh" "$@"

printf ' ' > "$work/blank.txt"
declare -A rebuilt=([brackets]=0 [numbers]=0)
total=0
for text in "$games"/*.txt; do
  name=$(basename "$text")
  latin=$games/${name%%.*}.txt
  "$tool" --start "$latin" "$work/blank.txt" > "$work/tree" 2> "$work/err" || { fail "$name: not PGN the host reads"; cat "$work/err"; continue; }
  total=$((total + 1))
  for proposals in brackets numbers; do
    for policy in add ask; do
      "$tool" --policy $policy --proposals $proposals "$text" > "$work/out" 2> /dev/null
      cmp -s "$work/tree" "$work/out" || break
      [ $policy = ask ] && rebuilt[$proposals]=$((rebuilt[$proposals] + 1))
    done
  done
  "$tool" --policy add "$text" > "$work/out" 2> "$work/err"
  diff -u "$work/tree" "$work/out" > "$work/diff" || { fail "$name: tree differs"; cat "$work/diff"; }
  [ ! -s "$work/err" ] || { fail "$name: moves rejected"; cat "$work/err"; }
done
echo "rebuilt exactly: brackets ${rebuilt[brackets]} of $total, numbers ${rebuilt[numbers]} of $total"
[ "${rebuilt[brackets]}" = $total ] || fail "brackets rebuild ${rebuilt[brackets]} of $total"
[ $total -gt 0 ] || fail "no games in $games"
finish insert_games_test
