#!/bin/sh
# SPDX-License-Identifier: MIT
# The same graphs drawn by zylometra-snap and by gnuplot (png terminal), each
# run as a fresh process from the command line, the two programs in turn
# (A B A B ...) and each writing over the files of its run before, as a
# user's repeated runs do: median whole-process time, the median of the
# pairwise ratios, and the median peak memory (bench/run_in_turn.py). Then
# the window's start-up time to its first frame.
#
#   bench/versus_gnuplot.sh [--runs N] [--pictures DIR] BUILD_DIR
#
# BUILD_DIR holds zylometra-snap and zylometra (for example build/release).
# The graphs are in bench/versus_gnuplot/: NAME.keys for zylometra-snap and
# NAME.gp for gnuplot, with the same ranges and numbers of samples. --pictures
# keeps the pictures both programs drew, to look at side by side.
# Needs python3, gnuplot (Debian gnuplot-nox) and, for the window, Xvfb and
# python3-xlib: tools/deps.sh --tests installs them.
set -eu

runs=30
keep=
while [ $# -gt 1 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --pictures) keep=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 1 ]; then
  echo "usage: $0 [--runs N] [--pictures DIR] BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
graphs=$here/versus_gnuplot
snap=$build/zylometra-snap
goal=10  # times faster than gnuplot on every graph

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

describe() {
  case "$1" in
    sin) echo "rectangular: y = sin x on -3..3, 641 samples" ;;
    rose) echo "polar rose r = cos 2t, 2881 samples, polar grid" ;;
    lissajous) echo "parametric Lissajous x = sin 3t, y = sin 2t, 1001 t-values" ;;
    surface) echo "surface exp(-(x^2+y^2)), 81 x 81, hidden lines" ;;
  esac
}

echo "| graph | zylometra-snap | gnuplot | gnuplot / ours | peak memory, ours | peak memory, gnuplot |"
echo "|---|---|---|---|---|---|"
missed=0
for name in sin rose lissajous surface; do
  out=$scratch/$name
  mkdir -p "$out/zylometra" "$out/gnuplot"
  ours="$snap --force --out $out/zylometra $graphs/$name.keys"
  theirs="gnuplot -e \"out='$out/gnuplot/$name.png'\" $graphs/$name.gp"
  # The warm-up runs write the files that the timed runs then write over.
  set -- $(/usr/bin/python3 "$here/run_in_turn.py" "$runs" 3 "$ours" -- "$theirs")
  ours_ms=$1 theirs_ms=$2 ratio=$3 ours_kib=$4 theirs_kib=$5
  echo "| $(describe $name) | $ours_ms ms | $theirs_ms ms | $ratio | $(mib $ours_kib) MiB | $(mib $theirs_kib) MiB |"
  if awk -v r="$ratio" -v g="$goal" 'BEGIN { exit !(r < g) }' || [ "$ours_kib" -ge "$theirs_kib" ]; then
    missed=$((missed + 1))
  fi
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$out/zylometra/final.png" "$keep/$name-zylometra.png"
    cp "$out/gnuplot/$name.png" "$keep/$name-gnuplot.png"
  fi
done
echo
if [ $missed -eq 0 ]; then
  echo "Every graph: at least $goal times faster than gnuplot, with less memory."
else
  echo "$missed graph(s) missed the goal of $goal times faster than gnuplot with less memory."
fi

if [ -x "$build/zylometra" ] && command -v Xvfb >/dev/null; then
  echo
  /usr/bin/python3 "$here/window_first_frame.py" "$build/zylometra" 11
fi
