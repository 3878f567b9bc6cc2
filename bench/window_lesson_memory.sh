#!/bin/sh
# SPDX-License-Identifier: MIT
# Peak memory of the zylometra window with a 16 MiB lesson typed ahead: GNU
# time's maximum resident set, the window under its own Xvfb, ended by
# SIGTERM after SECONDS of typing ahead (default 8). The goal is 64 MB.
#
#   bench/window_lesson_memory.sh PATH_TO_ZYLOMETRA [SECONDS]
set -eu
window=$1
seconds=${2:-8}
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own that answers (another run may hold the first we try),
# listening only on its socket file: no other root's server can take our
# clients through a shared abstract socket, nor ours theirs. A number whose
# abstract socket another server holds is skipped: clients would reach that one.
taken() {
  [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}
for number in $(seq 120 160); do
  taken "$number" && continue
  Xvfb ":$number" -nolisten tcp -nolisten local -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
  server=$!
  tries=0
  while [ $tries -lt 300 ] && ! DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; do
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
    tries=$((tries + 1))
  done
  if DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then display=":$number"; break; fi
  echo "Xvfb :$number did not answer; its last lines:" >&2
  tail -n 5 "$work/xvfb.log" >&2
  kill "$server" 2>/dev/null || true
  server=""
done
[ -n "$server" ] || { echo "no Xvfb display would start" >&2; exit 1; }

head -c 16777000 /dev/zero | tr '\0' x > "$work/lesson.keys"
mkdir "$work/home"
DISPLAY=$display HOME=$work/home /usr/bin/time -f %M -o "$work/peak" "$window" "$work/lesson.keys" &
timed=$!
sleep "$seconds"
pkill -TERM -P "$timed" || true
wait "$timed" || true
peak=$(cat "$work/peak")
echo "16 MiB lesson of x, $seconds s typed ahead: peak $peak kB (goal: at most 65536 kB)"
[ "$peak" -le 65536 ]
