#!/bin/sh
# SPDX-License-Identifier: MIT
# The real window under Xvfb: a typed session, its picture, closing, idle CPU.
set -eu
cd "$(dirname "$0")/../.."
/usr/bin/python3 tests/window/window_session.py build/release/zylometra
