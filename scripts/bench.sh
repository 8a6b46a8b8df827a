#!/usr/bin/env bash
# Builds the benchmarks (Release) in build/bench and runs every one of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCG_BENCH=ON > /dev/null
cmake --build "$build" -j2

status=0
for bench in "$build"/benchmarks/*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" "$@" || status=1
done
exit $status
