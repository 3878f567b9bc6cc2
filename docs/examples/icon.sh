#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the desktop icons in share/icons/hicolor: the scalable SVG and the
# PNGs of every size a desktop asks for, each drawn for its size by icon.py
# and rendered by rsvg-convert (librsvg2-bin), without time stamps, so the
# same drawing gives the same files.
#
#   docs/examples/icon.sh
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
icons=$top/share/icons/hicolor
rm -rf "$icons"
python3 "$top/docs/examples/icon.py" "$icons"
echo "made $(find "$icons" -type f | wc -l) icons in share/icons/hicolor"
