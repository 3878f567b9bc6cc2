#!/bin/sh
# Builds the language fuzzer with the fuzz preset and runs it for a bounded
# time: fuzz/run.sh [SECONDS] (default 60). Starts from the seed corpus in a
# scratch copy; a crashing input is left in the build directory.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build/fuzz}"

cmake --preset fuzz -B "$build" -DZYLOMETRA_WERROR="${ZYLOMETRA_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target language_fuzz

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus/"
"$build/fuzz/language_fuzz" -max_total_time="$seconds" -max_len=64 -print_final_stats=1 \
  -artifact_prefix="$build/" "$corpus"
