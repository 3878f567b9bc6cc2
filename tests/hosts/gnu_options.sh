# SPDX-License-Identifier: MIT
# Sourced first by the command-line tests: a scratch folder `work`, removed at
# the end, `fail` that counts a failure and goes on, `finish_checks` that ends
# the test with what it found, and `check_gnu_options`: what every program of
# ours answers to --help, --version and an option it does not know, and that
# its manual page names every option its help lists.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Usage: finish_checks WHAT, as in "WHAT: all checks passed".
finish_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "$1: all checks passed"
}

# Usage: check_gnu_options PROGRAM NAME MANUAL_PAGE
check_gnu_options() {
  program=$1
  name=$2
  manual=$3

  "$program" --help > "$work/help" 2> "$work/stderr"
  [ $? -eq 0 ] || fail "$name --help: exit status not 0"
  [ -s "$work/stderr" ] && fail "$name --help wrote to standard error"
  head -n 1 "$work/help" | grep -q "^Usage: $name" || fail "$name --help: no usage line"
  grep -q "man $name" "$work/help" || fail "$name --help does not say where the manual is"

  "$program" --version > "$work/version" 2> "$work/stderr"
  [ $? -eq 0 ] || fail "$name --version: exit status not 0"
  # The version, then the copyright and licence as GNU programs print them.
  head -n 1 "$work/version" | grep -Eq "^$name \(ZYLOMETRA\) [0-9]+\.[0-9]+$" &&
    sed -n 2p "$work/version" | grep -q '^Copyright (C) 2026 the ZYLOMETRA developers\.$' &&
    sed -n 3p "$work/version" | grep -q '^License MIT: .*<https://spdx.org/licenses/MIT.html>\.$' &&
    grep -qx 'There is NO WARRANTY, to the extent permitted by law.' "$work/version" ||
    fail "$name --version: $(cat "$work/version")"

  "$program" --no-such-option > "$work/stdout" 2> "$work/stderr"
  [ $? -eq 2 ] || fail "$name --no-such-option: exit status not 2"
  [ -s "$work/stdout" ] && fail "$name --no-such-option wrote to standard output"
  [ "$(wc -l < "$work/stderr")" -eq 1 ] && grep -q "^$name: unknown option --no-such-option (usage: $name" "$work/stderr" ||
    fail "$name --no-such-option: $(cat "$work/stderr")"

  # Every option of the help (the lines that start with two spaces and --) is in the manual.
  for option in $(sed -n 's/^  \(--[a-z-]*\).*/\1/p' "$work/help"); do
    grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$manual" || fail "$(basename "$manual") does not list $option"
  done
}
