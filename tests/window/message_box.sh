#!/bin/sh
# SPDX-License-Identifier: MIT
# A lesson the real window cannot open, under Xvfb: the message box, found and dismissed.
set -eu
cd "$(dirname "$0")/../.."
/usr/bin/python3 tests/window/window_message_box.py build/release/zylometra "$@"
