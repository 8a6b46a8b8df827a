#!/usr/bin/env bash
# Installs everything the builds, the tests and the demo need on Debian 12 (as root).
# Idempotent: packages already present are not fetched again.
set -euo pipefail

packages=(
  cmake make g++ clang libclang-rt-14-dev
  libgtest-dev googletest libbenchmark-dev
  g++-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386 xvfb xauth
  imagemagick fonts-dejavu-core
  zip unzip
  pgn-extract time
  locales
)

missing() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
  done
}

if [ -n "$(missing)" ]; then
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -q
  # shellcheck disable=SC2046
  apt-get install -y -q --no-install-recommends $(missing)
fi

# The Russian locale a player's system has: Wine takes the code page 1251 from
# it and reads Cyrillic command-line arguments (window titles in scripts) by it.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
