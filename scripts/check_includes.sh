#!/usr/bin/env bash
# Imports run one way: plugin -> command -> insertion -> settingswnd -> reader /
# settings / plugcommon / btfile -> host. Fails on any project include that a
# module may not make, and on any include of the stand-in host from src/.
set -euo pipefail
cd "$(dirname "$0")/.."

# module: the modules its files may include (itself included)
declare -A allowed=(
  [host]="host"
  [reader]="reader host"
  [btfile]="btfile"
  [settings]="settings btfile host"
  [plugcommon]="plugcommon host"
  [insertion]="insertion settingswnd reader settings plugcommon btfile host"
  [settingswnd]="settingswnd plugcommon settings btfile host"
  [command]="command insertion settingswnd reader settings plugcommon btfile host"
  [plugin]="plugin command insertion settingswnd reader settings plugcommon btfile host"
)

status=0
for dir in src/*/; do
  module=$(basename "$dir")
  if [ -z "${allowed[$module]+set}" ]; then
    echo "check_includes: src/$module has no place in the layers" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line target; do
    top=${target%%/*}
    if ! grep -qw -- "$top" <<<"${allowed[$module]}"; then
      echo "check_includes: $file:$line includes \"$target\": $module may not import $top" >&2
      status=1
    fi
  done < <(grep -rnoE '^#include "[^"]+/[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done
exit $status
