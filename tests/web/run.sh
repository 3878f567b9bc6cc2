#!/bin/sh
# The web page: the WebAssembly build, then the browser test in Chromium,
# which also compares the page's pictures with the scripted runner's.
set -eu
cd "$(dirname "$0")/../.."

cmake --preset web >/dev/null
cmake --build --preset web -j 2
if [ ! -x build/release/zylometra-snap ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j 2 --target zylometra-snap
fi

cd tests/web
npm ci --no-audit --no-fund --loglevel=error
npm test  # the page of build/web, the scripted runner of build/release
