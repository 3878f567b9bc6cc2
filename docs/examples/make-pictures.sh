#!/bin/sh
# Makes every picture of the user guide and the README again, with the program
# itself: each docs/examples/*.keys script is run by zylometra-snap, and every
# picture it names with <snap NAME> becomes docs/pictures/guide/NAME.png. A
# script without a <snap> (one that ends the program) gives its last picture,
# named after the script. Then icon.sh makes the desktop icon.
#
#   docs/examples/make-pictures.sh build/release/zylometra-snap
#   docs/examples/make-pictures.sh --check build/release/zylometra-snap
#
# --check writes nothing into the tree: it makes the pictures in a scratch
# folder and fails when one differs from the committed picture, so a change
# in what the program draws cannot leave the guide showing something else.
#
# Lines of a .keys file that start with "#" are comments; line ends are not
# keys. One script by hand:  zylometra-snap --keys "$(grep -v '^#' FILE.keys)"
set -eu

check=false
if [ "${1:-}" = "--check" ]; then check=true; shift; fi
if [ $# -ne 1 ]; then
  echo "usage: $0 [--check] PATH/TO/zylometra-snap" >&2
  exit 2
fi
case "$1" in /*) snap=$1 ;; *) snap=$(pwd)/$1 ;; esac
examples=$(cd "$(dirname "$0")" && pwd)
pictures=$examples/../pictures/guide

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
made=$scratch/made
mkdir -p "$made"

for script in "$examples"/*.keys; do
  name=$(basename "$script" .keys)
  run=$scratch/run/$name
  mkdir -p "$run"
  "$snap" --out "$run" --keys "$(grep -v '^#' "$script")" >"$run/said.txt"
  found=false
  for picture in "$run"/*.png; do
    [ "$(basename "$picture")" = final.png ] && continue
    target=$made/$(basename "$picture")
    if [ -e "$target" ]; then
      echo "$0: the picture $(basename "$picture") is made by two scripts" >&2
      exit 1
    fi
    cp "$picture" "$target"
    found=true
  done
  if ! $found; then cp "$run/final.png" "$made/$name.png"; fi
done

if $check; then
  status=0
  for picture in "$made"/*.png; do
    if ! cmp -s "$picture" "$pictures/$(basename "$picture")"; then
      echo "differs from what the program draws now: docs/pictures/guide/$(basename "$picture")" >&2
      status=1
    fi
  done
  for committed in "$pictures"/*.png; do
    [ -e "$made/$(basename "$committed")" ] && continue
    echo "no script makes docs/pictures/guide/$(basename "$committed")" >&2
    status=1
  done
  [ $status -eq 0 ] && echo "every picture of the guide is what the program draws"
  [ $status -eq 0 ] || echo "run $0 $1 to make them again" >&2
  exit $status
fi

rm -rf "$pictures"
mkdir -p "$pictures"
cp "$made"/*.png "$pictures"/
echo "made $(ls "$pictures" | wc -l) pictures in docs/pictures/guide"
sh "$examples/icon.sh" "$snap"
