#!/bin/sh
# SPDX-License-Identifier: MIT
# A long run of the whole-program fuzzer, for the figures CI's minute cannot
# give: fuzz/long_run.sh [SECONDS] [WORKERS] (default: an hour, one worker per
# core). The corpus lives in the build directory and grows from run to run,
# so runs can be added up; the log and any finding stay there too.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-3600}"
workers="${2:-$(nproc)}"
build="${FUZZ_BUILD_DIR:-build/fuzz}"

sh fuzz/build.sh program

corpus="$build/program-corpus-long"
findings="$build/program-findings"
mkdir -p "$corpus" "$findings"
cp -n fuzz/program_corpus/* "$corpus/"
log="$build/program-long-$(date +%Y%m%d-%H%M%S).log"
echo "fuzz/long_run.sh: $workers workers for $seconds s; log $log"
# -ignore_crashes keeps the run going; every finding is saved under $findings.
"$build/fuzz/program_fuzz" -fork="$workers" -ignore_crashes=1 -max_total_time="$seconds" -max_len=512 \
  -timeout=60 -rss_limit_mb=2000 -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" >"$log" 2>&1 || true
grep '^#' "$log" | tail -n 1
# A slow unit (over 10 s for one input) is kept to look at, but is no fault
# by itself: on a loaded machine a long input of many plots can take that.
slow="$(find "$findings" -type f -name 'slow-unit-*' | wc -l)"
found="$(find "$findings" -type f ! -name 'slow-unit-*' | wc -l)"
echo "fuzz/long_run.sh: $found finding(s) and $slow slow unit(s) in $findings"
[ "$found" -eq 0 ]
