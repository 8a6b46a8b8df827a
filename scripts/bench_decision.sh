#!/usr/bin/env bash
# The decision window's speed under Wine: the real DLL in the stand-in host,
# timed from the host's side (menu pick to window painted for 1 KB, 100 KB and
# 1 MB of text; Enter to next entry shown over walks of 500 entries), each
# beside what a bare EDIT control takes for the same work.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_env.sh
bash scripts/build.sh win32 decision_window_bench
bin=build/win32/bin
# The plug-in saves its settings beside it when it stops.
trap 'rm -f "$bin/copy_game.dat"' EXIT
in_display sh -c "cd $bin && wine decision_window_bench.exe copy_game.dll $*"
