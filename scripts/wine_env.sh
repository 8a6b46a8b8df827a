# Sourced: how this project runs Windows programs. Cyrillic needs the 1251 code
# page, which Wine takes from the locale; the prefix lives under build/.
export WINEPREFIX="$PWD/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono/Gecko installer prompts

# Runs a command on a virtual display and waits for Wine to finish with it.
in_display() {
  xvfb-run -a sh -c '"$@"; rc=$?; wineserver -w; exit $rc' sh "$@"
}
