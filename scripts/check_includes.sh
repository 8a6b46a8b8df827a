#!/usr/bin/env bash
# Imports run one way: plugin -> command -> decisionwnd -> insertion -> reader /
# settings' policy type -> host, with the windows (decisionwnd, settingswnd)
# over plugcommon, settings and btfile. Fails on any project include that a
# module may not make, on any include of the stand-in host from src/, and on a
# Windows header outside the Win32 files (named *_win.* or *_win32.*).
# Usage: check_includes.sh [SOURCE_ROOT]   (default: this checkout)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# module: what its files may include (itself included): whole modules, or
# single headers written as module/file.h
declare -A allowed=(
  [host]="host"
  [reader]="reader host"
  [btfile]="btfile"
  [settings]="settings btfile host"
  [plugcommon]="plugcommon host"
  [insertion]="insertion reader host settings/window_place.h"
  [settingswnd]="settingswnd plugcommon settings btfile host"
  [decisionwnd]="decisionwnd insertion settingswnd reader settings plugcommon btfile host"
  [command]="command decisionwnd insertion settingswnd reader settings plugcommon btfile host"
  [plugin]="plugin command decisionwnd insertion settingswnd reader settings plugcommon btfile host"
)

may_include() {  # module target
  local entry
  for entry in ${allowed[$1]}; do
    [ "$entry" = "${2%%/*}" ] || [ "$entry" = "$2" ] && return 0
  done
  return 1
}

status=0
for dir in src/*/; do
  module=$(basename "$dir")
  if [ -z "${allowed[$module]+set}" ]; then
    echo "check_includes: src/$module has no place in the layers" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line target; do
    if ! may_include "$module" "$target"; then
      echo "check_includes: $file:$line includes \"$target\": $module may not import it" >&2
      status=1
    fi
  done < <(grep -rnoE '^#include "[^"]+/[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done

while IFS=: read -r file line target; do
  echo "check_includes: $file:$line: ${target#\#include } outside a Win32 file" >&2
  status=1
done < <(grep -rnoE '^#include <(windows|windowsx|commctrl|ole2|olectl|shlwapi)\.h>' src \
           | grep -vE '_win(32)?\.(cpp|h):' || true)
exit $status
