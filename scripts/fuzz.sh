#!/usr/bin/env bash
# Fuzzes the game-text reader for a bounded time (FUZZ_SECONDS, default 60) over a copy of the
# committed seed corpus. Exits non-zero on any finding: sanitizer report, crash, or broken
# invariant. Findings are kept as build/fuzz/crash-* for replay: build/fuzz/bin/reader_fuzz FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCG_FUZZ=ON -DCMAKE_BUILD_TYPE= > /dev/null
cmake --build "$build" -j2 --target reader_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/* "$corpus"/

"$build/bin/reader_fuzz" -max_total_time="$seconds" -dict="$root/fuzz/reader.dict" \
  -artifact_prefix="$build/" -print_final_stats=1 "$corpus"
