#!/bin/sh
# SPDX-License-Identifier: MIT
# F12 in the real window under Xvfb: the screenshot file, its folder and picture, the title.
set -eu
cd "$(dirname "$0")/../.."
/usr/bin/python3 tests/window/window_screenshot.py build/release/zylometra build/release/zylometra-snap
