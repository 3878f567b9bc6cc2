#!/bin/sh
# SPDX-License-Identifier: MIT
# Each fuzzer for about a minute from its seed corpus: the language readers
# and evaluator, the whole program under keys, scripts and lesson files run
# as the scripted runner runs them, and the page's links. A crash, a broken
# invariant or bound, or a time-out fails.
#
# The fuzzers are built first and then run side by side, each on a core of
# its own, with its output kept in a file and shown whole when it ends.
set -eu
cd "$(dirname "$0")/.."
sh fuzz/build.sh language program script link

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
run() {  # target seconds
  FUZZ_BUILT=1 sh fuzz/run.sh "$1" "$2" >"$logs/$1" 2>&1
  echo $? >"$logs/$1.status"
}
run language 60 &
run program 60 &
run script 60 &
run link 30 &
wait

failed=""
for target in language program script link; do
  status=$(cat "$logs/$target.status" 2>/dev/null || echo "none")
  echo "== fuzzer $target: status $status"
  cat "$logs/$target"
  [ "$status" = 0 ] || failed="$failed $target"
done
if [ -n "$failed" ]; then
  echo "fuzz/ci.sh: failed:$failed" >&2
  exit 1
fi
