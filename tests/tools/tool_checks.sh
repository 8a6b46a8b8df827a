# Checks shared by the command-line tools' end-to-end scripts. Source it with
# the script's arguments: $1 is the program under test. Gives a scratch folder
# in $work, removed on exit.

tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A refusal: clear message on stderr, nothing on stdout, exit status 2.
expect_refusal() {  # name expected-stderr-pattern args...
  local name=$1 pattern=$2
  shift 2
  "$tool" "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ $status = 2 ] || fail "$name: exit status $status, wanted 2"
  [ ! -s "$work/out" ] || fail "$name: wrote to stdout"
  grep -q -- "$pattern" "$work/err" || { fail "$name: stderr lacks '$pattern'"; cat "$work/err"; }
}

# The script's result: every failure was reported as it happened.
finish() {  # tool-name
  [ $failures = 0 ] && echo "$1: all checks passed"
  exit $((failures > 0))
}
