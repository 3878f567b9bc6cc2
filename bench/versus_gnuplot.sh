#!/bin/sh
# The same graphs drawn by zylometra-snap and by gnuplot (png terminal), each
# run as a fresh process from the command line: whole-process time (median
# of hyperfine runs) and peak memory (GNU time's maximum resident set, median
# of several runs). Then the window's start-up time to its first frame.
#
#   bench/versus_gnuplot.sh [--runs N] [--pictures DIR] BUILD_DIR
#
# BUILD_DIR holds zylometra-snap and zylometra (for example build/release).
# The graphs are in bench/versus_gnuplot/: NAME.keys for zylometra-snap and
# NAME.gp for gnuplot, with the same ranges and numbers of samples. --pictures
# keeps the pictures both programs drew, to look at side by side.
# Needs hyperfine, gnuplot (Debian gnuplot-nox), GNU time and, for the
# window, Xvfb and python3-xlib: tools/deps.sh --tests installs them.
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
memory_runs=5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident memory in KiB of a command, median of several runs.
peak_kib() {
  i=0
  while [ $i -lt $memory_runs ]; do
    /usr/bin/time -f '%M' -o "$scratch/peak" "$@" >/dev/null 2>&1
    cat "$scratch/peak"
    i=$((i + 1))
  done | median
}

# Median whole-process time of a command in milliseconds (hyperfine, no shell in
# between). Before each run the folder it writes to is emptied, so every run
# writes new files, as a new picture does, rather than rewriting the last ones.
median_ms() {
  hyperfine --shell=none --warmup 3 --runs "$runs" --prepare "find $2 -type f -delete" \
    --export-json "$scratch/time.json" "$1" >/dev/null 2>&1
  /usr/bin/python3 -c 'import json, sys; print("%.1f" % (1000 * json.load(open(sys.argv[1]))["results"][0]["median"]))' \
    "$scratch/time.json"
}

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
  ours="$snap --out $out/zylometra $graphs/$name.keys"
  theirs="gnuplot -e \"out='$out/gnuplot/$name.png'\" $graphs/$name.gp"
  # One run each first, so a graph that cannot be drawn stops the table.
  $ours >/dev/null
  gnuplot -e "out='$out/gnuplot/$name.png'" "$graphs/$name.gp"
  ours_ms=$(median_ms "$ours" "$out/zylometra")
  theirs_ms=$(median_ms "$theirs" "$out/gnuplot")
  ours_kib=$(peak_kib $snap --out "$out/zylometra" "$graphs/$name.keys")
  theirs_kib=$(peak_kib gnuplot -e "out='$out/gnuplot/$name.png'" "$graphs/$name.gp")
  ratio=$(awk -v a="$theirs_ms" -v b="$ours_ms" 'BEGIN { printf "%.1f", a / b }')
  echo "| $(describe $name) | $ours_ms ms | $theirs_ms ms | $ratio | $((ours_kib / 1024)) MiB ($ours_kib KiB) | $((theirs_kib / 1024)) MiB ($theirs_kib KiB) |"
  if awk -v r="$ratio" 'BEGIN { exit !(r < 5) }' || [ "$ours_kib" -ge "$theirs_kib" ]; then missed=$((missed + 1)); fi
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$out/zylometra/final.png" "$keep/$name-zylometra.png"
    cp "$out/gnuplot/$name.png" "$keep/$name-gnuplot.png"
  fi
done
echo
if [ $missed -eq 0 ]; then
  echo "Every graph: at least 5 times faster than gnuplot, with less memory."
else
  echo "$missed graph(s) missed the goal of 5 times faster than gnuplot with less memory."
fi

if [ -x "$build/zylometra" ] && command -v Xvfb >/dev/null; then
  echo
  /usr/bin/python3 "$here/window_first_frame.py" "$build/zylometra" 11
fi
