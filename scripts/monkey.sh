#!/usr/bin/env bash
# Random input on the real windows: hostsim.exe with the real DLL, driven by seeded random scripts
# (keys, clicks in and around the decision window, frame drags and resizes ending anywhere, the
# options button and the settings window's marks and buttons, the menu picked again mid-walk, at
# once or through the menu bar, moves about the host's notation), each on a real copied text or a
# test game in every writing the reader knows, and ending where it ends: mostly with the host
# quitting mid-walk, its windows open.
# After every run: the host ended by itself with status 0 within its time (no crash, no hang),
# the game it wrote reads back as a legal game, and the settings file, when written, is 17
# bytes with a size and policy the plug-in can have set; the next run loads it back.
#
# Usage (under Wine's display, see scripts/wine_env.sh):
#   monkey.sh [--seconds N] [--seed FIRST] [--steps N] BIN_DIR SOURCE_DIR
# Runs seeds FIRST, FIRST+1, ... until N seconds (default 60) have passed; prints runs, steps and
# steps per second, and for each failure its seed, why, and the command that replays it.
# Exit status: the number of failed runs (at most 100).
set -u
seconds=60
first=1
steps_per_run=60
while [ $# -gt 2 ]; do
  case $1 in
    --seconds) seconds=$2 ;;
    --seed) first=$2 ;;
    --steps) steps_per_run=$2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift 2
done
[ $# -eq 2 ] || { sed -n '12,16p' "$0" >&2; exit 2; }
bin=$1
src=$2
out=$(mktemp -d)
settings=$bin/copy_game.dat
rm -f "$settings"
trap 'rm -rf "$out" "$settings"' EXIT

texts=("$src"/tests/real_texts/*.txt "$src"/tests/insertion_games/*.txt "$src"/examples/*.txt)
keys=(Enter Enter Enter Enter Enter Space Right Up Down Up Down Escape Tab Left Home End PageUp PageDown
  Backspace Delete F1 F2 F4 F5 F10 F12 a q x 0 1 5 9)

# Coordinates are client pixels of the plug-in window in front (the decision window is 400 x 400
# until resized; its strip of rows fills y 258..395; the options button is at 362,13, the close
# mark at 385,13; the settings window's marks are at 13,48/67/87, its buttons at 60,115 and
# 175,115). Points around the window and drag ends off it are meant.
any() { echo $(( RANDOM % ($2 - $1 + 1) + $1 )); }
random_step() {
  case $(( RANDOM % 24 )) in
    [0-9]) echo "key ${keys[RANDOM % ${#keys[@]}]}" ;;
    1[0-2]) echo "click $(any 0 399) $(any 258 395)" ;;
    13) echo "click $(any -30 430) $(any -30 430)" ;;
    14) echo "click 362 13" ;;
    15) echo "click $(any 8 20) $(( 48 + 19 * $(any 0 2) ))" ;;
    16) case $(( RANDOM % 3 )) in 0) echo "click 60 115" ;; 1) echo "click 175 115" ;; *) echo "click 245 10" ;; esac ;;
    17) echo "drag $(any 395 399) $(any 395 399) $(any -200 900) $(any -200 900)" ;;
    18) echo "drag $(any 0 3) $(any 50 350) $(any -300 700) $(any 0 400)" ;;
    19) echo "drag $(any 50 300) $(any 0 3) $(any 0 400) $(any -300 700)" ;;
    20) echo "drag $(any 60 300) $(any 5 20) $(any -400 1200) $(any -300 900)" ;;
    21) case $(( RANDOM % 2 )) in 0) echo "menu" ;; *) echo "menu-bar; key Down; key Enter" ;; esac ;;
    22) echo "goto $(any 0 40)" ;;
    *) echo "click 385 13" ;;
  esac
}

# One run's script from its seed; the step count varies so that runs end at all stages.
make_script() {
  RANDOM=$1
  local n=$(( steps_per_run / 2 + RANDOM % steps_per_run )) script="menu; wait Копирование партии"
  for ((i = 0; i < n; i++)); do script+="; $(random_step)"; done
  [ $(( RANDOM % 4 )) -eq 0 ] && script+="; enter-until-closed"
  echo "$script"
}

# A host that hangs is stopped with everything Wine runs for it.
run_host() {
  timeout -k 5 60 wine "$bin/hostsim.exe" --plugin "$bin/copy_game.dll" "$@"
  local status=$?
  [ $status -eq 124 ] || [ $status -eq 137 ] && wineserver -k
  return $status
}

# The settings file: 17 bytes, a window the plug-in can have made (at least 300 x 300), a policy
# the settings window can have saved.
check_settings() {
  [ -f "$settings" ] || return 0
  local size
  size=$(wc -c <"$settings")
  [ "$size" -eq 17 ] || { echo "the settings file has $size bytes"; return 1; }
  local -a b
  read -r -a b <<<"$(od -An -tu1 -v "$settings" | tr "\n" " ")"
  local width=$(( (b[8] << 24) | (b[9] << 16) | (b[10] << 8) | b[11] ))
  local height=$(( (b[12] << 24) | (b[13] << 16) | (b[14] << 8) | b[15] ))
  [ "$width" -ge 300 ] && [ "$width" -lt 100000 ] && [ "$height" -ge 300 ] && [ "$height" -lt 100000 ] ||
    { echo "the settings file holds a window of $width x $height"; return 1; }
  [ "${b[16]}" -le 2 ] || { echo "the settings file holds policy ${b[16]}"; return 1; }
}

# Why the run failed, or nothing.
check_run() {
  local status=$1
  [ "$status" -eq 124 ] || [ "$status" -eq 137 ] && { echo "the host hung (stopped after 60 s)"; return; }
  [ "$status" -eq 0 ] || { echo "the host ended with status $status: $(grep -v '; skipped' "$out/err" | head -3)"; return; }
  [ -s "$out/game.pgn" ] || { echo "the host wrote no game"; return; }
  run_host --start "$out/game.pgn" --quit 2>"$out/replay" ||
    { echo "the game does not read back: $(head -3 "$out/replay")"; return; }
  check_settings
}

# A crash ends the host at once with its status instead of waiting in Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1

start=$(date +%s)
runs=0 steps=0 failed=0
seed=$first
while [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
  text=${texts[seed % ${#texts[@]}]}
  script=$(make_script "$seed")
  start_game=()
  [ $(( seed % 3 )) -eq 0 ] && start_game=(--start "$src/examples/hostsim_start_game.pgn")
  rm -f "$out/game.pgn"
  run_host "${start_game[@]}" --text "$text" --keep-going --script "$script" --pgn "$out/game.pgn" \
    >/dev/null 2>"$out/err"
  why=$(check_run $?)
  runs=$((runs + 1))
  steps=$(( steps + $(echo "$script" | tr -cd ';' | wc -c) + 1 ))
  if [ -n "$why" ]; then
    failed=$((failed + 1))
    echo "FAILED seed $seed: $why"
    echo "  replay: wine $bin/hostsim.exe --plugin $bin/copy_game.dll ${start_game[*]} --text $text --keep-going --script \"$script\""
    # A broken settings file would fail every later run.
    rm -f "$settings"
  fi
  seed=$((seed + 1))
done
elapsed=$(( $(date +%s) - start ))
echo "monkey: $runs runs (seeds $first..$((seed - 1))), $steps steps in $elapsed s," \
  "$(( steps / (elapsed > 0 ? elapsed : 1) )) steps/s, $failed failed"
exit $(( failed > 100 ? 100 : failed ))
