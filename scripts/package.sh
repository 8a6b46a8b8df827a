#!/usr/bin/env bash
# Builds what a player downloads: build/package/copy_game-VERSION-win32.zip.
# Unpacked into the host's folder it puts the stripped DLL and the pictures it
# loads into "plugins", beside the Russian guide (UTF-8 with BOM, CRLF, as
# Notepad wants it), a short English note and the SHA-256 of every file.
#   bash scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh win32 copy_game

version=$(sed -n 's/^#define CG_VERSION_STRING "\(.*\)"$/\1/p' build/win32/generated/copy_game_version.h)
[ -n "$version" ] || { echo "package: no version in the win32 build" >&2; exit 1; }
out=build/package
stage=$out/stage
zip=$out/copy_game-$version-win32.zip
rm -rf "$stage" "$zip" "$zip.sha256"
mkdir -p "$stage/plugins"

# The same sources give the same archive: the DLL's header, the files' times
# and the archive's all take the last commit's time.
stamp=$(git log -1 --format=%ct 2>/dev/null || echo 0)
SOURCE_DATE_EPOCH=$stamp i686-w64-mingw32-strip --strip-all -o "$stage/plugins/copy_game.dll" build/win32/bin/copy_game.dll
cp assets/plugins/opt_u.gif assets/plugins/opt_g.gif "$stage/plugins/"

# Windows line ends; the guide also gets the byte-order mark Notepad reads it by.
crlf() { sed 's/\r*$/\r/'; }
{ printf '\xEF\xBB\xBF'; crlf <docs/guide_ru.txt; } >"$stage/copy_game_ru.txt"
sed "s/@VERSION@/$version/g" docs/package_note_en.txt | crlf >"$stage/copy_game_en.txt"

files=(plugins/copy_game.dll plugins/opt_u.gif plugins/opt_g.gif copy_game_ru.txt copy_game_en.txt)
(cd "$stage" && sha256sum "${files[@]}") >"$stage/SHA256SUMS.txt"

find "$stage" -exec touch -d "@$stamp" {} +
# No extra fields, a fixed order.
(cd "$stage" && TZ=UTC zip -q -X -D "../$(basename "$zip")" "${files[@]}" SHA256SUMS.txt)
(cd "$out" && sha256sum "$(basename "$zip")") >"$zip.sha256"

echo "== $zip"
unzip -l "$zip"
ls -l "$zip"
cat "$zip.sha256"
