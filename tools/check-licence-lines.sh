#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when a source or script file of the tree does not say its licence in
# its first line (its second after a "#!" or "<?xml"/"<!doctype" line):
#
#   tools/check-licence-lines.sh [TOP]
#
# Source and script files are those named below by kind, and any file that
# starts with "#!". Build folders, dependencies and data (pictures, key
# scripts, fuzz corpora, JSON) are not looked at.
set -eu
top=${1:-$(dirname "$0")/..}
cd "$top"
missing=0
checked=0
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find . \( -name .git -o -name build -o -name 'obj-*' -o -name node_modules -o -name .debhelper \
          -o -path ./debian/tmp -o -path './debian/zylometra*' \) -prune -o -type f -print | sort > "$list"
while IFS= read -r file; do
  case $file in
    *.cpp | *.hpp | *.h | *.c | *.sh | *.py | *.js | *.mjs | *.html | *.css | *.cmake | *.in | *.gp | \
    */CMakeLists.txt | *.desktop | */share/*.xml | *.metainfo.xml | *.1 | *.install | ./debian/control | \
    ./debian/rules | ./.gitignore | ./fuzz/coverage_ignore.txt) ;;
    *) head -c 2 "$file" | grep -q '^#!' || continue ;;
  esac
  checked=$((checked + 1))
  first=$(head -n 1 "$file")
  case $first in
    '#!'* | '<?xml'* | '<!doctype'* | '<!DOCTYPE'*) line=$(sed -n 2p "$file") ;;
    *) line=$first ;;
  esac
  case $line in
    *'SPDX-License-Identifier: MIT'*) ;;
    *) echo "no SPDX-License-Identifier line at the top of $file"; missing=$((missing + 1)) ;;
  esac
done < "$list"
[ "$checked" -gt 0 ] || { echo "no source files found under $top"; exit 1; }
[ "$missing" -eq 0 ] || { echo "$missing of $checked source files lack their licence line"; exit 1; }
echo "all $checked source and script files say their licence"
