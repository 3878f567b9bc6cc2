#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds ZYLOMETRA and runs every test: the normal build, the sanitizer build,
# the fuzzers for a bounded time, the real window under Xvfb and the web page.
# Builds and tests use every core; a compiler warning fails the run. Ends with
# the time each part took.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)
export ZYLOMETRA_WERROR=ON

times=""
part=""
part_start=0
# Starts the next part and notes how long the one before took.
begin() {
  now=$(date +%s)
  [ -z "$part" ] || times="$times  $part: $((now - part_start)) s
"
  part=$1
  part_start=$now
  [ -z "$part" ] || echo "== $part"
}

begin "release build and tests"
cmake --preset release -DZYLOMETRA_WERROR=ON >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

begin "sanitizer build and tests"
cmake --preset sanitize -DZYLOMETRA_WERROR=ON >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

for extra in tests/install.sh tests/window/session.sh tests/window/screenshot.sh tests/window/lesson.sh \
             tests/window/edges.sh tests/window/message_box.sh \
             tests/web/run.sh fuzz/ci.sh; do
  begin "$extra"
  sh "$extra"
done
begin ""
echo "== all tests passed, on $jobs cores:"
printf '%s' "$times"
