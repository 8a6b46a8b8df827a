#!/usr/bin/env bash
# Peak memory of the native tools on large texts that are all blanks, all blank lines, or one
# long comment: prints each tool's maximum resident size and bytes per text byte (the tools
# aim at under 2.5). Usage: bench_memory.sh [MEGABYTES]   (default 64)
set -eu  # no pipefail: `yes | head` ends yes by a broken pipe
root=$(cd "$(dirname "$0")/.." && pwd)
megabytes=${1:-64}
bash "$root/scripts/build.sh" native copygame-read copygame-insert
bin=$root/build/native/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bytes=$((megabytes << 20))
head -c "$bytes" /dev/zero | tr '\0' ' ' >"$work/blanks.txt"
yes '   ' | head -c "$bytes" >"$work/blank_lines.txt"
{ printf '{'; yes 'a' | tr '\n' ' ' | head -c $((bytes - 2)); printf '}'; } >"$work/comment.txt"

printf '%-16s %-12s %12s %14s %8s\n' tool text "peak KB" "bytes/byte" seconds
for text in blanks blank_lines comment; do
  for tool in copygame-read copygame-insert; do
    /usr/bin/time -f '%M %e' -o "$work/time" "$bin/$tool" "$work/$text.txt" >/dev/null
    read -r peak seconds <"$work/time"
    printf '%-16s %-12s %12s %14s %8s\n' "$tool" "$text" "$peak" \
      "$(awk -v p="$peak" -v b="$bytes" 'BEGIN { printf "%.2f", p * 1024 / b }')" "$seconds"
  done
done
