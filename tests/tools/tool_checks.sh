# Checks shared by the command-line tools' end-to-end scripts. Source it after
# setting: tool (the program), work (a scratch folder), failures=0.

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
