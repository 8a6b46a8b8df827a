#!/usr/bin/env bash
# Runs every test: native (plain and with ASan+UBSan), the Windows build under
# Wine with a minute of random input, and the two fuzzers. Installs what it needs first.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1
source scripts/wine_env.sh

failed=()
stage() {
  local name=$1; shift
  echo "=== $name"
  if "$@"; then echo "=== $name: passed"; else echo "=== $name: FAILED"; failed+=("$name"); fi
}

native_tests() { bash scripts/build.sh "$1" && ctest --test-dir "build/$1" --output-on-failure; }

win32_tests() {
  bash scripts/build.sh win32 || return 1
  # The release archive, which one of the tests unpacks.
  bash scripts/package.sh >/dev/null || return 1
  # A fresh prefix each run: tests must not depend on what an earlier run left.
  rm -rf "$WINEPREFIX"
  in_display ctest --test-dir build/win32 --output-on-failure
}

stage "native tests" native_tests native
stage "native tests with sanitizers" native_tests native-san
stage "win32 tests under Wine" win32_tests
[ -f scripts/fuzz.sh ] && stage "fuzzing (the reader, the whole walk)" bash scripts/fuzz.sh

if [ ${#failed[@]} -eq 0 ]; then
  echo "ALL TESTS PASSED"
else
  echo "FAILED: ${failed[*]}"
  exit 1
fi
