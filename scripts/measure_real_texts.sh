#!/usr/bin/env bash
# Walks every real game text of tests/real_texts with copygame-insert, every
# proposal accepted and comments added, and compares the game it makes with
# the one the text's author meant (NAME.pgn beside NAME.txt): the main line
# alone, and the whole tree with side lines; comments, marks and results are
# left out of both. One line per text, then the totals.
# usage: measure_real_texts.sh [--tool PATH] [--proposals brackets|numbers] [--dir DIR]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$root/build/native/bin/copygame-insert
dir=$root/tests/real_texts
proposals=()

usage() { echo "usage: $0 [--tool PATH] [--proposals brackets|numbers] [--dir DIR]" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
    --tool) [ $# -ge 2 ] || usage; tool=$2; shift 2 ;;
    --proposals) [ $# -ge 2 ] || usage; proposals=(--proposals "$2"); shift 2 ;;
    --dir) [ $# -ge 2 ] || usage; dir=$2; shift 2 ;;
    *) usage ;;
  esac
done
pgn_extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
[ -x "$pgn_extract" ] || { echo "pgn-extract not found (Debian package pgn-extract)" >&2; exit 2; }
[ -x "$tool" ] || { echo "no tool at $tool (bash scripts/build.sh native copygame-insert)" >&2; exit 2; }
[ -f "$dir/SOURCES.md" ] || { echo "no $dir/SOURCES.md" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The moves of a PGN game as tokens, one a line, move numbers and results
# dropped, "(" and ")" kept; the main line alone with "main". (pgn-extract
# writes the Result tag's value for a game without moves, even with
# --noresults.)
moves() {  # file main|tree
  local drop_lines=()
  [ "$2" = main ] && drop_lines=(-V)
  "$pgn_extract" -s -C -N "${drop_lines[@]}" --noresults --notags "$1" 2> /dev/null |
    sed 's/[()]/ & /g' | tr -s ' \n' '\n\n' | awk '
      /^[0-9]+\.+$/ || /^(1-0|0-1|1\/2-1\/2|\*)$/ { next }
      /^[0-9]+\.+./ { sub(/^[0-9]+\.+/, "") }
      NF { print }'
}

# The plies before the first move: from the FEN tag of a game set up later.
plies_before() {  # pgn-file
  awk -F'"' '/^\[FEN / { split($2, f, " "); print (f[6] - 1) * 2 + (f[2] == "b"); found = 1 }
    END { if (!found) print 0 }' "$1"
}

# Numbered moves of the main line, so a difference can be shown as "12... Qc5".
numbered() {  # token-file plies-before
  awk -v before="$2" '{ ply = NR + before; no = int((ply + 1) / 2); print no (ply % 2 ? ". " : "... ") $0 }' "$1"
}

first_difference() {  # want-file got-file plies-before: "ply N: want X, got Y" or nothing
  numbered "$1" "$3" > "$work/want.n"
  numbered "$2" "$3" > "$work/got.n"
  paste -d '|' "$work/want.n" "$work/got.n" | awk -F'|' -v before="$3" '
    $1 != $2 { printf "ply %d: want %s, got %s\n", NR + before, ($1 == "" ? "end" : $1), ($2 == "" ? "end" : $2); exit }'
}

kind_of() {  # name: the second column of its row in SOURCES.md
  awk -F'|' -v name="$1" '{ gsub(/[ `]/, "", $2) } $2 == name { gsub(/^ +| +$/, "", $3); print $3; exit }' \
    "$dir/SOURCES.md"
}

total=0 main_ok=0 tree_ok=0
declare -A kind_total kind_main kind_tree
printf '%-40s %-10s %-5s %-5s %s\n' text kind main tree "first main-line difference"
for text in "$dir"/*.txt; do
  name=$(basename "$text" .txt)
  want=$dir/$name.pgn
  [ -f "$want" ] || { echo "$name: no $name.pgn" >&2; continue; }
  start=()
  [ -f "$dir/$name.start.pgn" ] && start=(--start "$dir/$name.start.pgn")
  total=$((total + 1))
  kind=$(kind_of "$name")
  kind=${kind:-?}
  kind_total[$kind]=$((${kind_total[$kind]:-0} + 1))
  # A walk that hangs counts as failed rather than stopping the table.
  if ! timeout 120 "$tool" --policy add "${proposals[@]}" "${start[@]}" "$text" > "$work/got.pgn" 2> "$work/got.err"; then
    printf '%-40s %-10s %-5s %-5s %s\n' "$name" "$kind" no no "tool failed: $(head -c 60 "$work/got.err")"
    continue
  fi
  moves "$want" main > "$work/want.main"; moves "$work/got.pgn" main > "$work/got.main"
  moves "$want" tree > "$work/want.tree"; moves "$work/got.pgn" tree > "$work/got.tree"
  main=no tree=no
  cmp -s "$work/want.main" "$work/got.main" &&
    { main=yes; main_ok=$((main_ok + 1)); kind_main[$kind]=$((${kind_main[$kind]:-0} + 1)); }
  cmp -s "$work/want.tree" "$work/got.tree" &&
    { tree=yes; tree_ok=$((tree_ok + 1)); kind_tree[$kind]=$((${kind_tree[$kind]:-0} + 1)); }
  printf '%-40s %-10s %-5s %-5s %s\n' "$name" "$kind" "$main" "$tree" \
    "$(first_difference "$work/want.main" "$work/got.main" "$(plies_before "$want")")"
done
for kind in $(printf '%s\n' "${!kind_total[@]}" | sort); do
  printf '%-10s main line right: %d of %d; whole tree right: %d of %d\n' "$kind" \
    "${kind_main[$kind]:-0}" "${kind_total[$kind]}" "${kind_tree[$kind]:-0}" "${kind_total[$kind]}"
done
echo "main line right: $main_ok of $total; whole tree right: $tree_ok of $total"
