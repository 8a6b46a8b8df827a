#!/usr/bin/env bash
# Fails unless the DLL exports exactly the entry points the exports header
# names, undecorated, and imports only the DLLs of the allowed list (those Windows
# itself provides, one name per line).
#   check_dll.sh DLL ALLOWED_IMPORTS_FILE EXPORTS_HEADER VERSION
set -euo pipefail
# objdump's listing is read by its English headings, whatever the caller's locale.
export LC_ALL=C
dll=$1
allowed=$2
version=$4
expected=$(grep -oE 'ExportName\[\] = "[A-Za-z]+"' "$3" | cut -d'"' -f2 | sort | tr '\n' ' ')
dump=$(i686-w64-mingw32-objdump -p "$dll")

exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{on=1; next} on && /^[[:space:]]*\[/{print $NF; next} on{on=0}' <<<"$dump" | sort | tr '\n' ' ')
if [ -z "$expected" ] || [ "$exports" != "$expected" ]; then
  echo "check_dll: $dll exports '$exports', expected exactly '$expected'" >&2
  exit 1
fi

while read -r name; do
  if ! grep -qixF "$name" "$allowed"; then
    echo "check_dll: $dll imports $name, which Windows does not provide" >&2
    exit 1
  fi
done < <(awk '/DLL Name:/{print $3}' <<<"$dump")

# Test doubles belong to the test builds: the product carries none of them.
if grep -aqE 'FaultyFiles|FailWrites|FailReplaces|WriteFault|ReplaceFault' "$dll"; then
  echo "check_dll: $dll carries a test hook" >&2
  exit 1
fi

# The version resource, as Windows reads it: UTF-16 strings in the resource section.
resource=$(i686-w64-mingw32-objcopy -O binary --only-section=.rsrc "$dll" /dev/stdout | strings -el)
for wanted in "OriginalFilename" "copy_game.dll" "FileVersion" "$version" "ProductVersion"; do
  if ! grep -qxF "$wanted" <<<"$resource"; then
    echo "check_dll: $dll has no version resource with '$wanted'" >&2
    exit 1
  fi
done
