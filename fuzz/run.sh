#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds a fuzz target with the fuzz preset and runs it for a bounded time:
# fuzz/run.sh [language|program|script|link] [SECONDS] (default: language, 60 s). Starts
# from the target's seed corpus in a scratch copy; a crash, a broken bound or
# a time-out fails, and the input is left in the build directory.
set -eu
cd "$(dirname "$0")/.."
target="${1:-language}"
seconds="${2:-60}"
build="${FUZZ_BUILD_DIR:-build/fuzz}"
case "$target" in
  language) seeds=fuzz/corpus; max_len=64 ;;           # a field of text
  program) seeds=fuzz/program_corpus; max_len=512 ;;   # a session of keys
  script) seeds=fuzz/script_corpus; max_len=1024 ;;    # a script or lesson file
  link) seeds=fuzz/link_corpus; max_len=4096 ;;        # a page link's fragment
  *) echo "usage: fuzz/run.sh [language|program|script|link] [SECONDS]" >&2; exit 2 ;;
esac

# FUZZ_BUILT=1: built already (fuzz/ci.sh builds every target before it runs them side by side).
[ "${FUZZ_BUILT:-0}" = 1 ] || sh fuzz/build.sh "$target"

corpus="$(mktemp -d)"
scratch="$(mktemp -d)"  # where a target may write files
trap 'rm -rf "$corpus" "$scratch"' EXIT
cp "$seeds"/* "$corpus/"
TMPDIR="$scratch" \
"$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$build/" "$corpus"
