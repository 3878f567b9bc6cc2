#!/bin/sh
# Builds ZYLOMETRA and runs every test: the normal build, the sanitizer build,
# the fuzzers for a bounded time, and the real window under Xvfb.
set -eu
cd "$(dirname "$0")/.."

echo "== release build and tests"
cmake --preset release >/dev/null
cmake --build --preset release -j 2
ctest --preset release

echo "== sanitizer build and tests"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j 2
ctest --preset sanitize

for extra in tests/install.sh tests/window/session.sh tests/window/screenshot.sh tests/window/lesson.sh \
             tests/web/run.sh fuzz/ci.sh; do
  echo "== $extra"
  sh "$extra"
done
echo "== all tests passed"
