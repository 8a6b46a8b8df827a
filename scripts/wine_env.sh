# Sourced: how this project runs Windows programs. The prefix lives under build/.
export WINEPREFIX="$PWD/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono/Gecko installer prompts

# Runs a command on a virtual display and waits for Wine to finish with it.
# Cyrillic needs the 1251 code page, which Wine takes from the locale.
# Windows are unmanaged: without a window manager Wine otherwise waits up to
# two seconds for one at every hide and destroy. Setting it also makes a
# missing prefix. CG_SCREEN (WIDTHxHEIGHT) sets the display's size.
in_display() {
  env LC_ALL=ru_RU.UTF-8 xvfb-run -a -s "-screen 0 ${CG_SCREEN:-1280x1024}x24" sh -c '
    wine reg add "HKCU\Software\Wine\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
    "$@"; rc=$?; wineserver -w; exit $rc' sh "$@"
}
