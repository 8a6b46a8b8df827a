#!/usr/bin/env bash
# Configures and builds one of the project's builds: native | native-san | win32,
# all of it or the targets named after it.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:?native, native-san or win32}" in
  native)     args=(-DCMAKE_BUILD_TYPE=Release) ;;
  native-san) args=(-DCMAKE_BUILD_TYPE=Debug -DCG_SANITIZE=ON) ;;
  win32)      args=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake) ;;
  *) echo "unknown build: $1" >&2; exit 2 ;;
esac

cmake -S . -B "build/$1" "${args[@]}" >/dev/null
build=$1; shift
cmake --build "build/$build" -j2 ${1:+--target "$@"}
