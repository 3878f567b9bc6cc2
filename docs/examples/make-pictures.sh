#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes every picture of the user guide and the README again, with the program
# itself: each docs/examples/*.keys script is run by zylometra-snap, and every
# picture it names with <snap NAME> becomes docs/pictures/guide/NAME.png, as
# the window shows it (--png shown, 1280 by 960). A script without a <snap>
# (one that ends the program) gives its last picture, named after the script.
# The worksheet-*.keys scripts make worksheet pictures instead: the print
# rendition as SVG, docs/pictures/worksheet/NAME.svg, and its print PNG as a
# grey printer prints it, at half size, NAME-grey.png (ImageMagick turns it
# grey). Then icon.sh makes the desktop icon.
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
pictures=$examples/../pictures

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
made=$scratch/made
mkdir -p "$made/guide" "$made/worksheet"

for script in "$examples"/*.keys; do
  name=$(basename "$script" .keys)
  case "$name" in
    worksheet-*) folder=worksheet kind=svg; set -- --png shown --svg --print ;;
    *) folder=guide kind=png; set -- --png shown ;;
  esac
  run=$scratch/run/$name
  mkdir -p "$run"
  "$snap" --out "$run" "$@" --keys "$(grep -v '^#' "$script")" >"$run/said.txt"
  found=false
  for picture in "$run"/*."$kind"; do
    [ "$(basename "$picture")" = "final.$kind" ] && continue
    target=$made/$folder/$(basename "$picture")
    if [ -e "$target" ]; then
      echo "$0: the picture $folder/$(basename "$picture") is made by two scripts" >&2
      exit 1
    fi
    cp "$picture" "$target"
    if [ "$folder" = worksheet ]; then
      stem=${picture%.svg}
      convert "$stem.png" -colorspace Gray -resize 50% -strip "$made/$folder/$(basename "$stem")-grey.png"
    fi
    found=true
  done
  if ! $found; then cp "$run/final.$kind" "$made/$folder/$name.$kind"; fi
done

if $check; then
  status=0
  for picture in "$made"/guide/*.png "$made"/worksheet/*.svg "$made"/worksheet/*.png; do
    relative=${picture#"$made"/}
    if ! cmp -s "$picture" "$pictures/$relative"; then
      echo "differs from what the program draws now: docs/pictures/$relative" >&2
      status=1
    fi
  done
  for committed in "$pictures"/guide/*.png "$pictures"/worksheet/*.svg "$pictures"/worksheet/*.png; do
    relative=${committed#"$pictures"/}
    [ -e "$made/$relative" ] && continue
    echo "no script makes docs/pictures/$relative" >&2
    status=1
  done
  [ $status -eq 0 ] && echo "every picture of the guide is what the program draws"
  [ $status -eq 0 ] || echo "run $0 PATH/TO/zylometra-snap to make them again" >&2
  exit $status
fi

for folder in guide worksheet; do
  rm -rf "${pictures:?}/$folder"
  mkdir -p "$pictures/$folder"
  cp "$made/$folder"/* "$pictures/$folder"/
  echo "made $(ls "$pictures/$folder" | wc -l) pictures in docs/pictures/$folder"
done
sh "$examples/icon.sh"
