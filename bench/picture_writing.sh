#!/bin/sh
# SPDX-License-Identifier: MIT
# How fast zylometra-snap writes picture files, as whole-process times with
# farm-bench: a graph drawn once, then N pictures of it ("ega", 640 by 350,
# the four files of each picture), into a fresh folder each run, and again
# over the files of the run before (--force). Quote the medians.
#
#   bench/picture_writing.sh PATH_TO_ZYLOMETRA_SNAP [N] [RUNS]   (default: 500 pictures, 9 runs)
set -eu
snap=$1
count=${2:-500}
runs=${3:-9}
case $snap in /*) ;; *) snap=$(pwd)/$snap ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The graph of the guide's first example, then the pictures while it waits.
{
  printf 'ab<ret><down>sin x<down><down><down>-3<down>3<down>-1.5<down>1.5<down>2<down><esc>\n'
  i=1
  while [ "$i" -le "$count" ]; do
    printf '<snap p%d>\n' "$i"
    i=$((i + 1))
  done
} > "$work/script"
# Builds from before --force wrote over old files without being asked.
force=--force
"$snap" --help | grep -q -- '--force' || force=
limit=
"$snap" --help | grep -q -- '--max-pictures' && limit="--max-pictures $count"

echo "== $count pictures into a fresh folder each run"
farm-bench -n "$runs" --timeout 600 -- sh -c "exec \"$snap\" $limit --out \"\$(mktemp -d -p '$work')\" '$work/script'"
echo "== $count pictures over those of the run before ($force)"
mkdir "$work/again"
farm-bench -n "$runs" --timeout 600 -- "$snap" $limit $force --out "$work/again" "$work/script"
