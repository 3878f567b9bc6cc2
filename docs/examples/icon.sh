#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the desktop icon share/icons/zylometra.png: a graph the program draws,
# cut out and scaled to 256 by 256 with ImageMagick.
#
#   docs/examples/icon.sh build/release/zylometra-snap
#
# The graph is the polar rose r = cos(2*t) on "ega", without coordinate
# circles: a key each for the welcome and help screens, RETURN twice for
# "polar", the function, maximum radius 1, every pixel, no circles, ESC.
set -eu
if [ $# -ne 1 ]; then
  echo "usage: $0 PATH/TO/zylometra-snap" >&2
  exit 2
fi
snap=$1
icon=$(cd "$(dirname "$0")/../.." && pwd)/share/icons/zylometra.png
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$snap" --out "$scratch" --keys 'ab<ret><ret><down>cos(2*t)<down><down><down>1<down>1<down><down><down><ret><esc><snap rose>'

# The rose spans columns 127 to 513 and rows 2 to 318 of the 640 by 350 picture,
# whose pixels a 4:3 monitor shows 1.37 times as high as wide. Thicken the
# lines first so they stay bright when scaled down; keep no time stamps, so
# the same picture gives the same file.
mkdir -p "$(dirname "$icon")"
convert "$scratch/rose.png" -crop 400x319+120+1 +repage \
  -morphology Dilate Diamond:1 -filter Box -resize '400x438!' -resize 256x256 \
  -background black -gravity center -extent 256x256 \
  -strip -define png:exclude-chunks=date,time "$icon"
echo "made share/icons/zylometra.png"
