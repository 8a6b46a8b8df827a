#!/bin/sh
# The layers' include rules hold for the tree, and each kind of wrong include
# planted into a copy of it is found and named.
# Usage: include_rules_test.sh SOURCE_DIR
set -u
src=$1
check="$src/scripts/check_includes.sh"
bash "$check" "$src" || { echo "FAILED: the tree breaks its own include rules"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# file to plant into | line planted
while IFS='|' read -r file planted; do
  rm -rf "$work/src" && cp -r "$src/src" "$work/src"
  printf '%s\n' "$planted" >>"$work/src/$file"
  if bash "$check" "$work" 2>"$work/err"; then
    echo "FAILED: $file with $planted passed the check"
    failures=$((failures + 1))
  elif ! grep -q "src/$file" "$work/err"; then
    echo "FAILED: $file with $planted: the message names another file: $(cat "$work/err")"
    failures=$((failures + 1))
  fi
done <<'PLANTS'
insertion/insertion.cpp|#include "decisionwnd/decision_layout.h"
insertion/insertion.h|#include "decisionwnd/choice_captions.h"
insertion/proposal.cpp|#include "settingswnd/settings_layout.h"
insertion/host_tree.h|#include "plugcommon/host_frame.h"
insertion/insert_move.cpp|#include "settings/settings_file.h"
insertion/recolour.cpp|#include <windows.h>
reader/scanner.cpp|#include "insertion/choices.h"
decisionwnd/decision_layout.cpp|#include "command/plugin_state.h"
decisionwnd/decision_layout.cpp|#include "hostsim/core/sim_game.h"
settingswnd/settings_layout.cpp|#include "decisionwnd/decision_layout.h"
PLANTS
[ $failures -eq 0 ] && echo "include rules: all planted includes found"
exit $failures
