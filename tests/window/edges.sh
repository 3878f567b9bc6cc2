#!/bin/sh
# SPDX-License-Identifier: MIT
# The window at its edges under Xvfb: a huge size set from outside, a flood of
# keys at zero delay; the sanitizer build too, where a huge allocation aborts.
set -eu
cd "$(dirname "$0")/../.."
/usr/bin/python3 tests/window/window_edges.py build/release/zylometra build/release/zylometra-snap
if [ -x build/sanitize/zylometra ]; then
  # The desktop libraries SDL loads (D-Bus) keep some memory to the end: not ours to report.
  ASAN_OPTIONS=detect_leaks=0 /usr/bin/python3 tests/window/window_edges.py build/sanitize/zylometra \
    build/release/zylometra-snap
fi
