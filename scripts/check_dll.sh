#!/usr/bin/env bash
# Fails unless the DLL exports exactly StartTarvikProc and StopTarvikProc,
# undecorated, and imports only DLLs that Windows itself provides.
set -euo pipefail
dll=$1
dump=$(i686-w64-mingw32-objdump -p "$dll")

exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{on=1; next} on && /^[[:space:]]*\[/{print $NF; next} on{on=0}' <<<"$dump" | sort | tr '\n' ' ')
if [ "$exports" != "StartTarvikProc StopTarvikProc " ]; then
  echo "check_dll: $dll exports '$exports', expected exactly StartTarvikProc and StopTarvikProc" >&2
  exit 1
fi

system='^(kernel32|user32|gdi32|ole32|oleaut32|shlwapi|shell32|advapi32|msvcrt|comctl32|comdlg32|uuid)\.dll$'
while read -r name; do
  if ! grep -qiE "$system" <<<"$name"; then
    echo "check_dll: $dll imports $name, which Windows does not provide" >&2
    exit 1
  fi
done < <(awk '/DLL Name:/{print $3}' <<<"$dump")
