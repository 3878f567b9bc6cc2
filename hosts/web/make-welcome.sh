#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes hosts/web/welcome.png: the program's welcome screen at the display's
# own size, as zylometra-snap draws it. The page shows it from its first
# paint, before the program has loaded; the browser test checks that it is
# still the program's first frame. Run it again when the welcome screen changes:
#   hosts/web/make-welcome.sh [ZYLOMETRA_SNAP]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
snap=${1:-$top/build/release/zylometra-snap}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '' > "$out/none.keys"
"$snap" --png=native --out "$out/pictures" "$out/none.keys"
cp "$out/pictures/final.png" "$top/hosts/web/welcome.png"
echo "made hosts/web/welcome.png ($(wc -c < "$top/hosts/web/welcome.png") bytes)"
