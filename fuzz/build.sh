#!/bin/sh
# SPDX-License-Identifier: MIT
# Configures the fuzz preset and builds the fuzz targets named:
# fuzz/build.sh TARGET... (language, program, script, link).
set -eu
cd "$(dirname "$0")/.."
build="${FUZZ_BUILD_DIR:-build/fuzz}"
cmake --preset fuzz -B "$build" -DZYLOMETRA_WERROR="${ZYLOMETRA_WERROR:-OFF}" >/dev/null
targets=""
for target in "$@"; do targets="$targets ${target}_fuzz"; done
# shellcheck disable=SC2086  # the target names, split into words
cmake --build "$build" --target $targets
