#!/bin/sh
# SPDX-License-Identifier: MIT
# Peak memory of zylometra-snap for long scripts, per key: GNU time's maximum
# resident set of a script of N keys less that of an empty run, divided by N.
# The scripts quit the program at once, so the figure is what reading and
# holding the script costs.
#
#   bench/script_memory.sh PATH_TO_ZYLOMETRA_SNAP
set -eu
snap=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
quit='ab<up><ret><esc>'

peak_kb() {
  /usr/bin/time -f %M "$snap" --force --out "$work/shots" "$1" 2>&1 >/dev/null | tail -n 1
}

printf '%s' "$quit" > "$work/empty"
base=$(peak_kb "$work/empty")
echo "empty run: $base kB"
# name, key text, how many: just under the 16 MiB limit
for row in "typed x 16777000" "named <down> 2796000"; do
  set -- $row
  { printf '%s' "$quit"; yes "$2" | tr -d '\n' | head -c $(($3 * ${#2})); } > "$work/script"
  peak=$(peak_kb "$work/script")
  echo "$3 $1 keys ($(wc -c < "$work/script") bytes): $peak kB," \
    "$(awk -v p="$peak" -v b="$base" -v n="$3" 'BEGIN { printf "%.1f", (p - b) * 1024 / n }') bytes a key"
done
