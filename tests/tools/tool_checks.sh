# Checks shared by the command-line tools' end-to-end scripts. Source it with
# the script's arguments: $1 is the program under test, $2 the version it should
# report. Gives a scratch folder in $work, removed on exit.

tool=$1
version=$2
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

# Every line of a file at most 79 characters (UTF-8 characters, not bytes),
# but a tag pair: it has a line of its own however long its value.
check_line_widths() {  # name file
  local long
  long=$(perl -CSD -ne 'chomp; print "$.: $_\n" if length($_) > 79 && !/^\[\w+ ".*"\]$/' "$2")
  [ -z "$long" ] || fail "$1: lines longer than 79 characters: $long"
}

# A run that answers on stdout with exit status 0 and nothing on stderr; its
# first line starts as given.
expect_first_line() {  # name expected-start args...
  local name=$1 start=$2
  shift 2
  "$tool" "$@" > "$work/out" 2> "$work/err"
  local status=$? line
  line=$(head -n 1 "$work/out")
  [ $status = 0 ] || fail "$name: exit status $status"
  [[ "$line" == "$start"* ]] || fail "$name: first line '$line'"
  [ ! -s "$work/err" ] || fail "$name: wrote to stderr"
}

# Help, version, an empty FILE argument and a full disk, the same for every tool.
check_common_options() {  # tool-name
  expect_first_line "--help" "usage: $1 [" --help
  expect_first_line "-h before a misuse" "usage: $1 [" -h --bogus
  expect_first_line "--version" "$1 $version" --version
  [ "$(wc -l < "$work/out")" = 1 ] || fail "--version: one line"
  expect_refusal "empty FILE argument" "FILE is an empty name" ""
  "$tool" --help > /dev/full 2> "$work/err"
  local status=$?
  [ $status = 1 ] || fail "full disk: exit status $status, wanted 1"
  grep -q "$1: cannot write the output: No space left on device" "$work/err" || fail "full disk: message"
}

# The script's result: every failure was reported as it happened.
finish() {  # tool-name
  [ $failures = 0 ] && echo "$1: all checks passed"
  exit $((failures > 0))
}
