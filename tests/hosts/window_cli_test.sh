#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the real zylometra from a shell: --help, --version, refused arguments,
# and a start without a display or with one that does not answer, which must
# end at once with its reason.
# Usage: window_cli_test.sh PATH_TO_ZYLOMETRA MANUAL_PAGE
set -u
program=$1
manual=$2
. "$(dirname "$0")/gnu_options.sh"
# No desktop, even when the tester has one: a refused lesson file would show
# its message box there and wait for it to be dismissed.
unset DISPLAY WAYLAND_DISPLAY

check_gnu_options "$program" zylometra "$manual"

"$program" stray-argument > /dev/null 2> "$work/stderr"
[ $? -eq 2 ] && [ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "an argument: $(cat "$work/stderr")"

# The GNU forms, refused before any window: a malformed script from standard
# input or given as --keys=TEXT, an ambiguous or value-taking misuse.
printf 'x<foo>' | "$program" - > /dev/null 2> "$work/stderr"
[ $? -eq 2 ] && grep -q '^zylometra: malformed script (standard input), line 1' "$work/stderr" ||
  fail "a malformed script on standard input: $(cat "$work/stderr")"
"$program" --ke='x<foo>' > /dev/null 2> "$work/stderr"
[ $? -eq 2 ] && grep -q '^zylometra: malformed script (--keys)' "$work/stderr" ||
  fail "--ke=TEXT: $(cat "$work/stderr")"
"$program" --keys > /dev/null 2> "$work/stderr"
[ $? -eq 2 ] && grep -q '^zylometra: --keys needs a value' "$work/stderr" || fail "--keys alone: $(cat "$work/stderr")"

# No display, named or empty: one line and status 1 at once (timeout's 124 means it hung).
for unset_or_empty in unset empty; do
  if [ $unset_or_empty = unset ]; then
    set -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
  else
    set -- env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY=
  fi
  "$@" timeout 10 "$program" > "$work/stdout" 2> "$work/stderr"
  status=$?
  [ $status -eq 1 ] || fail "no display ($unset_or_empty): exit status $status, expected 1"
  [ "$(wc -l < "$work/stderr")" -eq 1 ] && grep -q '^zylometra: no display found.*zylometra-snap draws without one' "$work/stderr" ||
    fail "no display ($unset_or_empty): $(cat "$work/stderr")"
done

# From here SDL starts: the desktop libraries it loads (D-Bus) keep some memory
# to the end, not ours for a sanitizer build to report.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
export ASAN_OPTIONS

# A display number that nothing answers at: no socket file, and none in the
# abstract namespace that X clients try first.
free_display=77
while [ -e "/tmp/.X11-unix/X$free_display" ] || grep -q "@/tmp/.X11-unix/X$free_display\$" /proc/net/unix 2>/dev/null; do
  free_display=$((free_display + 1))
done

# A display that does not answer: SDL must not fall back to a driver without
# a window. An empty SDL_VIDEODRIVER names no driver of the user's.
for videodriver in unset empty; do
  if [ $videodriver = unset ]; then
    set -- env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:$free_display
  else
    set -- env -u WAYLAND_DISPLAY SDL_VIDEODRIVER= DISPLAY=:$free_display
  fi
  "$@" timeout 10 "$program" > "$work/stdout" 2> "$work/stderr"
  status=$?
  [ $status -eq 1 ] || fail "DISPLAY=:$free_display, SDL_VIDEODRIVER $videodriver: exit status $status, expected 1"
  [ "$(wc -l < "$work/stderr")" -eq 1 ] &&
    grep -q "^zylometra: no window: nothing answers at DISPLAY=:$free_display (no X server runs there" "$work/stderr" ||
    fail "DISPLAY=:$free_display, SDL_VIDEODRIVER $videodriver: $(cat "$work/stderr")"
done

# The user's own driver is honoured: one that shows nothing runs (until timeout
# ends it), one that cannot start is named.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 3 "$program" > "$work/stdout" 2> "$work/stderr"
status=$?
[ $status -eq 124 ] || fail "SDL_VIDEODRIVER=offscreen: exit status $status, expected it to run on: $(cat "$work/stderr")"
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=no-such-driver DISPLAY=:$free_display timeout 10 "$program" \
  > "$work/stdout" 2> "$work/stderr"
status=$?
[ $status -eq 1 ] && [ "$(wc -l < "$work/stderr")" -eq 1 ] &&
  grep -q '^zylometra: no window: the video driver of SDL_VIDEODRIVER=no-such-driver cannot start' "$work/stderr" ||
  fail "SDL_VIDEODRIVER=no-such-driver: status $status, $(cat "$work/stderr")"

finish_checks "zylometra command line"
