#!/bin/sh
# SPDX-License-Identifier: MIT
# Lessons in the real window under Xvfb: F2 saves the set-up, a file or --keys reopens it.
set -eu
cd "$(dirname "$0")/../.."
/usr/bin/python3 tests/window/window_lesson.py build/release/zylometra build/release/zylometra-snap
