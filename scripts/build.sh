#!/usr/bin/env bash
# Configures and builds one of the project's builds: native | native-san | win32,
# all of it or the targets named after it, through the CMake presets of the
# same names (CMakePresets.json, which an IDE uses too). The compiler's output
# goes to build/<build>.log and is shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:?native, native-san or win32}" in
  native | native-san | win32) ;;
  *) echo "unknown build: $1" >&2; exit 2 ;;
esac
build=$1; shift
log=build/$build.log
mkdir -p build

echo "building $build (log: $log)"
if ! { cmake --preset "$build" && cmake --build --preset "$build" ${1:+--target "$@"}; } >"$log" 2>&1; then
  grep -E -A3 'error|Error' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
  echo "build $build failed; whole output in $log" >&2
  exit 1
fi
