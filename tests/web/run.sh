#!/bin/sh
# SPDX-License-Identifier: MIT
# The web page: the WebAssembly build, then the browser test in Chromium,
# which also compares the page's pictures with the scripted runner's.
set -eu
cd "$(dirname "$0")/../.."

werror="-DZYLOMETRA_WERROR=${ZYLOMETRA_WERROR:-OFF}"
cmake --preset web "$werror" >/dev/null
cmake --build --preset web
if [ ! -x build/release/zylometra-snap ]; then
  cmake --preset release "$werror" >/dev/null
  cmake --build --preset release --target zylometra-snap
fi

cd tests/web
npm ci --no-audit --no-fund --loglevel=error
npm test  # the page of build/web, the scripted runner of build/release
