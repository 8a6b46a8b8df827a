#!/usr/bin/env bash
# copygame-insert --policy add against pgn-extract, which reads, checks and
# rewrites the same game: long legal games written by bench/long_game_text,
# plain (moves only) and annotated (side lines, comments, marks), at a quarter,
# half and all of the given length, to show time and peak memory per entry.
# usage: bench_pgn_extract.sh [ENTRIES]   (default 200000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
entries=${1:-200000}
pgn_extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
[ -x "$pgn_extract" ] || { echo "pgn-extract not found (Debian package pgn-extract)" >&2; exit 2; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCG_BENCH=ON > /dev/null
cmake --build "$build" -j2 --target long_game_text copygame-insert > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The least processor time (user and system) of three runs, and the peak
# memory: on a shared machine the elapsed time tells more about the neighbours.
measure() {  # output-file command...: prints "seconds peak-KB"
  local out=$1 run
  shift
  for run in 1 2 3; do
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" > "$out" 2> /dev/null
    cat "$work/time"
  done | awk 'NR == 1 || $1 + $2 < best { best = $1 + $2; kb = $3 } END { print best, kb }'
}

printf '%-10s %8s %9s | %8s %9s | %8s %9s | %7s %7s\n' game entries "text KB" "ours s" "ours MB" \
  "p-e s" "p-e MB" "time x" "mem x"
for shape in plain annotated; do
  for n in $((entries / 4)) $((entries / 2)) "$entries"; do
    "$build/bin/long_game_text" "$n" "$shape" > "$work/game.pgn"
    read -r ours_s ours_kb < <(measure "$work/ours.pgn" "$build/bin/copygame-insert" --policy add "$work/game.pgn")
    read -r pe_s pe_kb < <(measure "$work/pe.pgn" "$pgn_extract" -s "$work/game.pgn")
    [ -s "$work/ours.pgn" ] && [ -s "$work/pe.pgn" ] || { echo "a tool wrote nothing for $shape $n" >&2; exit 1; }
    awk -v g="$shape" -v n="$n" -v size="$(stat -c %s "$work/game.pgn")" -v os="$ours_s" -v ok="$ours_kb" \
      -v ps="$pe_s" -v pk="$pe_kb" 'BEGIN {
        printf "%-10s %8d %9.0f | %8.2f %9.1f | %8.2f %9.1f | %7.2f %7.2f\n", g, n, size / 1024,
          os, ok / 1024, ps, pk / 1024, (ps > 0 ? os / ps : 0), (pk > 0 ? ok / pk : 0) }'
  done
done
echo "s: processor seconds, least of three runs; MB: peak resident memory"
echo "time x, mem x: copygame-insert's over pgn-extract's (below 1: ours is less)"
