#!/bin/sh
# SPDX-License-Identifier: MIT
# What zylometra-snap writes, when the script comes from someone else: never
# over a file it did not make (unless --force), never through a link or into
# anything but a regular file, never half a file, never more pictures than its
# limit; special files neither hang it nor are written; every failure says why.
# Usage: snap_files_test.sh PATH_TO_ZYLOMETRA_SNAP
set -u
snap=$1
case $snap in /*) ;; *) snap=$(pwd)/$snap ;; esac
. "$(dirname "$0")/gnu_options.sh"

# Runs the command with a bound (a hang is a failure, not a stuck test) and
# keeps its status and output. Usage: run WHAT COMMAND...
run() {
  what=$1
  shift
  timeout 60 "$@" > "$work/stdout" 2> "$work/stderr"
  status=$?
  [ "$status" -ne 124 ] || fail "$what: still running after 60 s"
}

expect() {  # expected-status what: checks the last run's status and that a failure said one line
  [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1 ($(head -c 300 "$work/stderr"))"
  if [ "$1" -ne 0 ]; then
    [ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "$2: not one line on standard error: $(cat "$work/stderr")"
  fi
}

said() {  # text what: the last run's standard error holds the text
  grep -qF -- "$1" "$work/stderr" || fail "$2: standard error lacks '$1': $(cat "$work/stderr")"
}

# Whether a private mount of a small file system can be made here (a root
# without the right to make one skips those checks, and says so).
if unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs "$1"' sh "$work" 2> /dev/null; then
  can_mount=true
else
  can_mount=false
  echo "note: no private mounts here; the full-disk and read-only checks are skipped"
fi

# A lesson run in a project's folder names files that are there: nothing is
# run, nothing changes, and the first of them is named.
project=$work/project
mkdir -p "$project"
printf 'cmake_minimum_required(VERSION 3.25)\n' > "$project/CMakeLists.txt"
printf 'numpy\n' > "$project/requirements.txt"
printf 'notes\n' > "$project/notes.attr"
printf '<snap CMakeLists><snap requirements><snap notes>' > "$work/hostile.keys"
cp -r "$project" "$work/project-before"
run "pictures named like the files of a folder" sh -c 'cd "$1" && exec "$2" "$3"' sh "$project" "$snap" "$work/hostile.keys"
expect 2 "pictures named like the files of a folder"
said "CMakeLists.txt exists already" "the first file is named"
said "--force" "the way round is named"
diff -r "$work/project-before" "$project" > /dev/null || fail "a refused run changed the folder"

# A link planted at a picture's name is not followed, not even with --force.
links=$work/links
mkdir -p "$links"
printf 'precious\n' > "$work/target"
ln -s "$work/target" "$links/final.txt"
run "a link at final.txt" "$snap" --out "$links" --keys ''
expect 2 "a link at final.txt"
said "final.txt is a symbolic link, not a regular file" "the link is named"
run "a link at final.txt, --force" "$snap" --force --out "$links" --keys ''
expect 2 "a link at final.txt, --force"
[ "$(cat "$work/target")" = precious ] || fail "the link's target was written"
[ ! -e "$links/final.png" ] || fail "a refused run wrote final.png"

# The run's own files: the same picture twice is no conflict; a second run
# into the folder is refused, and with --force it writes over them.
again=$work/again
run "first run" "$snap" --out "$again" --keys 'a<snap help><snap help>'
expect 0 "first run"
run "second run" "$snap" --out "$again" --keys 'a<snap help>'
expect 2 "second run"
said "help.png exists already" "the second run names its first picture"
printf 'old\n' > "$again/help.txt"
run "second run, --force" "$snap" --force --out "$again" --keys 'a<snap help>'
expect 0 "second run, --force"
grep -q '^Enter the function' "$again/help.txt" || fail "--force did not write over help.txt"
[ -z "$(find "$again" -name '.*')" ] || fail "temporary files left behind: $(ls -a "$again")"

# A name as long as the folder allows is written like any other; a longer one is refused before the run.
long=$(printf 'n%.0s' $(seq 1 250))
run "a picture name of 250 characters" "$snap" --out "$work/long" --keys "<snap $long>"
expect 0 "a picture name of 250 characters"
[ -f "$work/long/$long.attr" ] || fail "the long name's picture is missing"
run "a picture name of 260 characters" "$snap" --out "$work/longer" --keys "<snap ${long}nnnnnnnnnn>"
expect 2 "a picture name of 260 characters"
said "File name too long" "the long name"

# --setup-out and --lesson-out may not name a picture of the run, nor a file that is there.
run "set-up file named like a picture" "$snap" --out "$work/named" --setup-out "$work/named/p.png" --keys 'a<snap p>'
expect 2 "set-up file named like a picture"
said "is one of the run's pictures" "the clash is named"
run "lesson file named like a picture" "$snap" --out "$work/named" --lesson-out "$work/named/final.txt" --keys ''
expect 2 "lesson file named like a picture"
said "the lesson file $work/named/final.txt is one of the run's pictures" "the lesson file's clash is named"
run "set-up file named like final, another way" "$snap" --out "$work/named" --setup-out "$work/named/../named/final.txt" --keys ''
expect 2 "set-up file named like final, another way"
printf 'keep me\n' > "$work/kept.keys"
run "set-up file that is there" "$snap" --out "$work/named" --setup-out "$work/kept.keys" --keys ''
expect 2 "set-up file that is there"
[ "$(cat "$work/kept.keys")" = "keep me" ] || fail "a refused run wrote the set-up file"
[ ! -e "$work/named" ] || fail "a refused run made its folder"

# Special files: refused before the run, at once, whichever kind they are.
mkdir -p "$work/fifo-out"
mkfifo "$work/fifo-out/final.txt"
run "a FIFO at final.txt" "$snap" --out "$work/fifo-out" --keys ''
expect 2 "a FIFO at final.txt"
said "final.txt is a FIFO (named pipe), not a regular file" "the FIFO is named"
[ ! -e "$work/fifo-out/final.png" ] || fail "a run with a FIFO among its files ran"
mkdir -p "$work/dir-out/final.png"
run "a folder at final.png" "$snap" --force --out "$work/dir-out" --keys ''
expect 2 "a folder at final.png"
said "final.png is a folder, not a regular file" "the folder is named"
run "set-up file on a device" "$snap" --out "$work/device" --setup-out /dev/full --keys ''
expect 2 "set-up file on a device"
said "the set-up file /dev/full is a device, not a regular file" "the device is named"
mkdir -p "$work/setup-folder"
run "set-up file that is a folder" "$snap" --out "$work/device" --setup-out "$work/setup-folder" --keys ''
expect 2 "set-up file that is a folder"
said "is a folder, not a regular file" "the folder is named"
run "set-up file in a missing folder" "$snap" --out "$work/device" --setup-out "$work/none/x.keys" --keys ''
expect 1 "set-up file in a missing folder"
said "the set-up file $work/none/x.keys: the folder $work/none: No such file or directory" "the missing folder is named"

# A FIFO as the script is read as standard input is, until its writer ends.
mkfifo "$work/script-fifo"
(sleep 1; printf 'a'; sleep 1; printf '<snap help>') > "$work/script-fifo" &
run "a script from a FIFO" "$snap" --out "$work/from-fifo" "$work/script-fifo"
expect 0 "a script from a FIFO"
grep -q '^Enter the function' "$work/from-fifo/help.txt" 2> /dev/null || fail "the FIFO's script did not run whole"
wait

# More than 1,000 pictures are refused before the run; --max-pictures raises the limit.
awk 'BEGIN { for (i = 0; i <= 1000; i++) printf "<snap p%d>", i }' > "$work/many.keys"
run "1001 pictures" "$snap" --out "$work/many" "$work/many.keys"
expect 2 "1001 pictures"
said "the script asks for 1001 pictures, more than 1000 (--max-pictures raises the limit)" "the limit is named"
[ ! -e "$work/many" ] || fail "a script over the limit made its folder"
awk 'BEGIN { for (i = 0; i <= 1000; i++) printf "<snap same>" }' > "$work/same.keys"
run "1001 pictures, limit raised" "$snap" --max-pictures 1001 --out "$work/same" "$work/same.keys"
expect 0 "1001 pictures, limit raised"
run "a bad limit" "$snap" --max-pictures lots --keys ''
expect 2 "a bad limit"

# Script files that cannot be read say why, and which kind of thing it was.
run "missing script file" "$snap" "$work/no-such.keys"
expect 2 "missing script file"
said "cannot read the script file $work/no-such.keys: No such file or directory" "the reason is given"
run "script file that is a folder" "$snap" "$work"
expect 2 "script file that is a folder"
said "cannot read the script file $work: it is a folder" "the folder is named"

# A NUL byte or an escape in a bad key name is shown, not cut or sent to the terminal.
printf 'ab<x\000y\033z>' > "$work/nul.keys"
run "NUL in a key name" "$snap" --out "$work/nul" "$work/nul.keys"
expect 2 "NUL in a key name"
said 'unknown key name <x\x00y\x1Bz> (write <lt> for the key' "the whole name is shown"

# A byte-order mark at the start is no key.
printf '\357\273\277a<snap help>' > "$work/bom.keys"
run "a script with a byte-order mark" "$snap" --out "$work/bom" "$work/bom.keys"
expect 0 "a script with a byte-order mark"
grep -q '^Enter the function' "$work/bom/help.txt" 2> /dev/null || fail "the byte-order mark was typed as a key"

# A script that goes on after the program quit says what was left.
run "keys after quit" "$snap" --out "$work/quit" --keys 'ab<up><ret><esc>xyz<snap late><snap later>'
expect 0 "keys after quit"
said "the program ended with 3 keys and 2 pictures of the script unused" "what was left is told"
[ ! -e "$work/quit/late.png" ] || fail "a picture after quit was written"

if $can_mount; then
  # A full disk: the picture that does not fit is not left half-written.
  full=$work/full
  mkdir -p "$full"
  run "a full disk" unshare -rm sh -c 'mount -t tmpfs -o size=100k tmpfs "$1" && cd "$1" &&
      "$2" --keys "" ; echo "status $?"; ls -a; wc -c final.* 2> /dev/null' sh "$full" "$snap"
  grep -q '^status 1$' "$work/stdout" || fail "a full disk: $(cat "$work/stdout")"
  said "No space left on device" "a full disk"
  grep -q 'part' "$work/stdout" && fail "a full disk left a temporary file: $(cat "$work/stdout")"
  grep -q 'final.pgm' "$work/stdout" && fail "a full disk left final.pgm: $(cat "$work/stdout")"

  # A read-only file system: the pictures folder and the set-up file say so.
  mkdir -p "$work/ro"
  run "read-only pictures folder" unshare -rm sh -c 'mount -t tmpfs -o ro tmpfs "$1" && "$2" --out "$1/shots" --keys ""' \
    sh "$work/ro" "$snap"
  expect 1 "read-only pictures folder"
  said "cannot make the folder $work/ro/shots: Read-only file system" "read-only pictures folder"
  run "read-only set-up folder" unshare -rm sh -c 'mount -t tmpfs -o ro tmpfs "$1" &&
      "$2" --out "$3" --setup-out "$1/x.keys" --keys ""' sh "$work/ro" "$snap" "$work/ro-shots"
  expect 1 "read-only set-up folder"
  said "cannot write the set-up file $work/ro/x.keys: the folder $work/ro: Read-only file system" "read-only set-up folder"
fi

finish_checks "zylometra-snap files"
