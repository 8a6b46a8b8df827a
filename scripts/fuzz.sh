#!/usr/bin/env bash
# Fuzzes for a bounded time each: the game-text reader (FUZZ_SECONDS, default 60) over a copy
# of the committed seed corpus, and the whole walk into the stand-in host with random choices
# (WALK_FUZZ_SECONDS, default 60) over the real and test texts. Exits non-zero on any finding:
# sanitizer report, crash, or broken invariant. Findings are kept as build/fuzz/crash-* for
# replay: build/fuzz/bin/reader_fuzz FILE or build/fuzz/bin/walk_fuzz FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
seconds=${FUZZ_SECONDS:-60}
walk_seconds=${WALK_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCG_FUZZ=ON -DCMAKE_BUILD_TYPE= > /dev/null
cmake --build "$build" -j2 --target reader_fuzz walk_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir "$corpus/reader" "$corpus/walk"
cp "$root"/fuzz/corpus/* "$corpus/reader"/

"$build/bin/reader_fuzz" -max_total_time="$seconds" -dict="$root/fuzz/reader.dict" \
  -artifact_prefix="$build/" -print_final_stats=1 "$corpus/reader"

# A walk's seed: a set-up byte (policy, proposal mode, start game), no choice bytes (every
# proposal accepted), then the text. Each text is tried with several set-ups.
n=0
for text in "$root"/tests/real_texts/*.txt "$root"/tests/insertion_games/*.txt "$root"/examples/*.txt "$root"/fuzz/corpus/*; do
  for setup in 0 9 6 10; do
    setup=$(( (setup + n) % 16 ))
    { printf "\\$(printf %03o "$setup")\\000"; cat "$text"; } > "$corpus/walk/seed$n-$setup"
  done
  n=$((n + 1))
done

"$build/bin/walk_fuzz" -max_total_time="$walk_seconds" -dict="$root/fuzz/reader.dict" -max_len=4096 \
  -artifact_prefix="$build/" -print_final_stats=1 "$corpus/walk"
