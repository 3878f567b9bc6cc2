#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the real zylometra-snap: the files of a run, and the exit codes of bad input.
# Usage: snap_cli_test.sh PATH_TO_ZYLOMETRA_SNAP MANUAL_PAGE
set -u
snap=$1
manual=$2
case $snap in /*) ;; *) snap=$(pwd)/$snap ;; esac
. "$(dirname "$0")/gnu_options.sh"

expect_size() {  # file bytes
  [ -f "$1" ] || { fail "$1 missing"; return; }
  size=$(wc -c < "$1")
  [ "$size" -eq "$2" ] || fail "$1 has $size bytes, expected $2"
}

# Width and height from a PNG's header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

expect_status() {  # expected-status description command...
  expected=$1
  what=$2
  shift 2
  "$@" > "$work/stdout" 2> "$work/stderr"
  status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit status $status, expected $expected"
  if [ "$expected" -ne 0 ]; then
    lines=$(wc -l < "$work/stderr")
    [ "$lines" -eq 1 ] || fail "$what: $lines lines on standard error, expected one"
  fi
}

# An empty script: the welcome screen as final.*, in a folder that did not exist.
shots="$work/new/shots"
expect_status 0 "empty script" "$snap" --out "$shots" --keys ''
expect_size "$shots/final.txt" $((25 * 81))
expect_size "$shots/final.attr" $((25 * 161))
expect_size "$shots/final.pgm" $((15 + 640 * 350))
[ -f "$shots/final.png" ] && [ "$(png_size "$shots/final.png")" = "640x350" ] ||
  fail "final.png missing or not 640x350"
[ "$(head -c 15 "$shots/final.pgm" | od -An -c | tr -d ' \n')" = 'P5\n640350\n255\n' ] ||
  fail "final.pgm header"
sed -n 5p "$shots/final.txt" | grep -q '^                      ZYLOMETRA *$' || fail "final.txt row 5"

# The picture as shown and the SVG beside it; the print rendition, 17 cm wide
# on white in a margin: PGM, TXT and ATTR stay as they were.
shown="$work/shown"
expect_status 0 "shown, svg" "$snap" --out "$shown" --png shown --svg --keys 'ab<esc>'
[ "$(png_size "$shown/final.png")" = "1280x960" ] || fail "--png shown: final.png is not 1280x960"
head -c 200 "$shown/final.svg" | grep -q 'version="1.1" width="1280" height="960"' || fail "--svg: final.svg"
print="$work/print"
expect_status 0 "shown, svg, print" "$snap" --out "$print" --png shown --svg --print --keys 'ab<esc>'
case "$(png_size "$print/final.png")" in 1408x*) ;; *) fail "--print: final.png is not 1408 wide" ;; esac
head -c 200 "$print/final.svg" | grep -q 'version="1.1" width="170mm"' || fail "--print: final.svg is not 170 mm wide"
grep -q '<rect width="1408" height="[0-9.]*" fill="#ffffff"/>' "$print/final.svg" || fail "--print: the SVG is not on white"
"$snap" --out "$work/plain" --keys 'ab<esc>' || fail "plain run"
for kind in pgm txt attr; do
  cmp -s "$print/final.$kind" "$work/plain/final.$kind" || fail "--print changed final.$kind"
done
[ ! -e "$work/plain/final.svg" ] || fail "an SVG without --svg"
[ "$(png_size "$work/plain/final.png")" = "640x350" ] || fail "the PNG is native without --png"
expect_status 0 "--png native" "$snap" --out "$work/native" --png native --keys ''
[ "$(png_size "$work/native/final.png")" = "640x350" ] || fail "--png native: final.png is not 640x350"

# A script file over several lines; the default folder is the current one.
printf 'a\r\n<snap help>\n' > "$work/script"
(cd "$work" && "$snap" "$work/script") || fail "script file run"
[ -f "$work/help.png" ] && [ -f "$work/final.txt" ] || fail "script file run wrote no help.png or final.txt"
grep -q '^Enter the function in AOS notation' "$work/help.txt" || fail "help.txt"

# The GNU forms of a command line: --opt=value, abbreviations, "--", and "-"
# for a script on standard input.
expect_status 0 "--out=DIR and --keys=TEXT" "$snap" --out="$work/equals" --keys='a<snap help>'
[ -f "$work/equals/help.txt" ] || fail "--out=DIR --keys=TEXT wrote no help.txt"
expect_status 0 "abbreviated options" "$snap" --ou "$work/short" --pn=shown --ke ''
[ "$(png_size "$work/short/final.png")" = "1280x960" ] || fail "--pn=shown: final.png is not 1280x960"
printf 'a<snap help>' | "$snap" --out="$work/stdin" -- - > "$work/stdout" 2> "$work/stderr" ||
  fail "a script on standard input: $(cat "$work/stderr")"
grep -q '^Enter the function in AOS notation' "$work/stdin/help.txt" || fail "the script on standard input was not run"
printf 'a' > "$work/-dash"
(cd "$work" && "$snap" --out dash -- -dash) > /dev/null 2>&1 || fail "a script named -dash after --"
[ -f "$work/dash/final.txt" ] || fail "-dash after -- wrote no final.txt"
printf 'x<foo>' | "$snap" --out "$work/bad-stdin" - > /dev/null 2> "$work/stderr"
[ $? -eq 2 ] && grep -q 'malformed script (standard input), line 1' "$work/stderr" ||
  fail "a malformed script on standard input: $(cat "$work/stderr")"
expect_status 2 "an ambiguous abbreviation" "$snap" --p shown --keys a
grep -q 'ambiguous option --p: --png or --print' "$work/stderr" || fail "ambiguous --p: $(cat "$work/stderr")"
expect_status 2 "a value for an option without one" "$snap" --svg=yes --keys a
expect_status 2 "an option after --" "$snap" --keys a -- --svg

# Malformed scripts and unusable arguments: status 2, nothing written.
expect_status 2 "unknown key name" "$snap" --out "$work/bad" --keys 'ab<foo>'
grep -q 'line 1, column 3' "$work/stderr" || fail "malformed script message names no position: $(cat "$work/stderr")"
[ ! -e "$work/bad" ] || fail "a malformed script created its folder"
expect_status 2 "unclosed bracket" "$snap" --keys 'x<esc'
expect_status 2 "bad picture name" "$snap" --keys '<snap a.b>'
expect_status 2 "no script" "$snap" --out "$work"
expect_status 2 "two scripts" "$snap" --keys a "$work/script"
expect_status 2 "--keys without text" "$snap" --keys
expect_status 2 "unknown option" "$snap" --frobnicate --keys a
expect_status 2 "--png of another size" "$snap" --png large --keys a
expect_status 2 "--png without a size" "$snap" --keys a --png
expect_status 2 "missing script file" "$snap" "$work/no-such-script"
expect_status 2 "script file is a folder" "$snap" "$work"

# A set-up written at the end of a run rebuilds the same form when it is run
# itself, and writes itself again unchanged.
lesson='<ret><ret><ret><down>sin x<down><down><ret><down>-3.5<down>1e3<down><ret><up><up><up><ret><down><down><down><down><^v>'
expect_status 0 "--setup-out" "$snap" --out "$work/lesson1" --setup-out "$work/lesson.keys" --keys "$lesson"
[ -s "$work/lesson.keys" ] || fail "--setup-out wrote no set-up file"
expect_status 0 "set-up file run" "$snap" --out "$work/lesson2" --setup-out "$work/again.keys" "$work/lesson.keys"
cmp -s "$work/lesson.keys" "$work/again.keys" || fail "the set-up of a set-up differs from it"
grep -q '^ function: y = f(x) = sin x *$' "$work/lesson2/final.txt" || fail "set-up run shows no sin x"
grep -q 'Limits: min x = -3.5 ' "$work/lesson2/final.txt" || fail "set-up run shows no x from -3.5"
expect_status 2 "--setup-out without a file" "$snap" --keys a --setup-out
expect_status 1 "set-up file in a missing folder" "$snap" --force --out "$work" --setup-out "$work/none/x.keys" --keys a

# --help and --version win over everything else, even a script that would run.
check_gnu_options "$snap" zylometra-snap "$manual"
mkdir "$work/help-only"
(cd "$work/help-only" && "$snap" --keys a --help > /dev/null) || fail "--help after --keys: exit status"
[ -z "$(ls -A "$work/help-only")" ] || fail "--help after --keys ran the script"

# A script larger than 16 MiB is refused before it runs, whatever kind of file
# holds it; one of exactly 16 MiB runs (it quits at once: the rest is never read
# by the program).
limit=$((16 * 1024 * 1024))
quit='ab<up><ret><esc>'
{ printf '%s' "$quit"; head -c $((limit - ${#quit})) /dev/zero | tr '\0' x; } > "$work/at-limit"
expect_status 0 "a script of 16 MiB" "$snap" --out "$work/at-limit-shots" "$work/at-limit"
printf x >> "$work/at-limit"
expect_status 2 "a script one byte over 16 MiB" "$snap" --out "$work/over" "$work/at-limit"
grep -q 'larger than 16 MiB' "$work/stderr" || fail "the limit is not named: $(cat "$work/stderr")"
[ ! -e "$work/over" ] || fail "a script over the limit created its folder"
expect_status 2 "an endless device" "$snap" --out "$work/over" /dev/zero
expect_status 2 "an endless pipe" sh -c 'yes | "$1" --out "$2" /dev/stdin' sh "$snap" "$work/over"

# A folder that cannot be made: status 1.
touch "$work/plain-file"
expect_status 1 "folder is a file" "$snap" --out "$work/plain-file" --keys ''

finish_checks "zylometra-snap command line"
