#!/bin/sh
# SPDX-License-Identifier: MIT
# CI job: the Debian packages as a user meets them, on a fresh Debian 12
# machine. Builds them with BUILD_COMMAND (the README's), checks them with
# lintian, installs them with apt, uses the installed programs, finds what
# the desktop and man look for, then removes and purges them and checks that
# nothing of them is left.
#
#   sh .ci/package.sh BUILD_COMMAND
set -eu
cd "$(dirname "$0")/.."
# It installs and removes packages as root and hands back to apt what was
# installed by hand: only for CI's fresh roots.
if [ "$(pwd -P)" != /project ] || [ "$(id -u)" -ne 0 ]; then
  echo "package check: only for CI's fresh roots (as root, the checkout at /project)" >&2
  exit 2
fi
[ $# -eq 1 ] || { echo "usage: sh .ci/package.sh BUILD_COMMAND" >&2; exit 2; }
top=$(pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package check: $1" >&2; exit 1; }
started=$(date +%s)
step() { echo "== $1 (at $(($(date +%s) - started)) s)"; }
export DEBIAN_FRONTEND=noninteractive
# Six jobs: the build machine is shared.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=6}"

step "build the packages"
apt-mark showmanual | sort >"$scratch/manual-before"
echo "$1"
sh -c "$1" >"$scratch/build.log" 2>&1 ||
  { tail -n 80 "$scratch/build.log" >&2; fail "the packages do not build"; }
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
window_deb=../zylometra_${version}_${arch}.deb
snap_deb=../zylometra-snap_${version}_${arch}.deb
web_deb=../zylometra-web_${version}_all.deb
for deb in "$window_deb" "$snap_deb" "$web_deb"; do
  [ -s "$deb" ] || fail "$deb was not made"
  dpkg-deb -I "$deb" | sed -n 's/^ \(Package\|Installed-Size\|Depends\|Suggests\|Built-Using\): /  \1: /p'
  echo "  size: $(stat -c %s "$deb") bytes"
done

step "lintian"
lintian --fail-on error,warning --display-info --pedantic "../zylometra_${version}_${arch}.changes" ||
  fail "lintian finds errors or warnings"

step "remove the build dependencies, as on a machine that only installs"
# apt-get build-dep marks what it installs as wanted by hand: hand it back.
apt-mark showmanual | sort | comm -13 "$scratch/manual-before" - | xargs apt-mark auto >/dev/null
apt-get autoremove --purge -y -qq >/dev/null
! dpkg -s libsdl2-2.0-0 >/dev/null 2>&1 || fail "SDL is still installed after the build dependencies went"
# What a desktop has that reads the packages' files: man, the menu's and the
# file types' databases (their triggers run when the packages come and go).
apt-get install -y -qq --no-install-recommends man-db desktop-file-utils shared-mime-info \
  appstream xdg-utils libglib2.0-bin >/dev/null

step "install zylometra-snap alone: it needs no SDL"
apt-get install -y -qq "./$snap_deb" >/dev/null
! dpkg -s libsdl2-2.0-0 >/dev/null 2>&1 || fail "installing zylometra-snap brought SDL"
[ "$(zylometra-snap --version | awk 'NR == 1 { print $NF }')" = "$version" ] ||
  fail "zylometra-snap --version does not say $version, the package's version"
(cd "$scratch" && zylometra-snap --keys "$(grep -v '^#' "$top/docs/examples/first-graph.keys")") ||
  fail "the installed zylometra-snap does not run"
[ -s "$scratch/graph-rectangular-sin.png" ] && grep -q '^f(x) = sin x' "$scratch/graph-rectangular-sin.txt" ||
  fail "the installed zylometra-snap does not draw y = sin x"
# The check makes the worksheets' grey pictures with ImageMagick, a tool of
# the check, not of the package.
apt-get install -y -qq --no-install-recommends imagemagick >/dev/null
docs/examples/make-pictures.sh --check /usr/bin/zylometra-snap ||
  fail "the installed zylometra-snap draws the guide's pictures differently"

step "install zylometra"
apt-get install -y -qq "./$window_deb" >/dev/null
[ "$(zylometra --version | awk 'NR == 1 { print $NF }')" = "$version" ] ||
  fail "zylometra --version does not say $version, the package's version"
entry=/usr/share/applications/zylometra.desktop
[ -f "$entry" ] || fail "no desktop entry in /usr/share/applications"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
[ -n "$(sed -n 's/^Exec=//p' "$entry")" ] || fail "the desktop entry starts no command"
# The program and each of its desktop actions.
for command in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry"); do
  command -v "$command" >/dev/null || fail "the desktop entry starts $command, which is not on the PATH"
done
icon_name=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 24 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  [ "$(od -An -c -j1 -N3 "$icon" | tr -d ' ')" = PNG ] || fail "no PNG icon at $icon"
  [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')" = "$size $size" ] ||
    fail "$icon is not ${size}x${size}"
done
[ -s "/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no scalable icon"
grep -q '^application/x-zylometra-setup=.*zylometra.desktop' /usr/share/applications/mimeinfo.cache ||
  fail "the desktop does not know that zylometra opens set-up files"
[ -f /usr/share/mime/packages/zylometra.xml ] || fail "no file type for set-up files in /usr/share/mime/packages"
grep -q ':application/x-zylometra-setup:\*\.keys$' /usr/share/mime/globs2 ||
  fail "the file type database does not map *.keys to set-up files"
# As a software centre and a desktop see it: listed, with its icon, opening lessons.
listing=/usr/share/metainfo/org.zylometra.zylometra.metainfo.xml
appstreamcli validate --pedantic --no-net "$listing" >/dev/null ||
  { appstreamcli validate --pedantic --no-net "$listing" >&2; fail "the AppStream listing is not valid"; }
appstreamcli refresh-cache --force >/dev/null 2>&1 || true
appstreamcli get org.zylometra.zylometra >"$scratch/listed" 2>&1 &&
  grep -q 'Name: ZYLOMETRA' "$scratch/listed" || { cat "$scratch/listed" >&2; fail "appstreamcli does not list ZYLOMETRA"; }
grep -q 'Icon:.*zylometra' "$scratch/listed" || fail "the listing shows no icon: $(cat "$scratch/listed")"
appstreamcli what-provides mediatype application/x-zylometra-setup 2>&1 | grep -q 'org.zylometra.zylometra' ||
  fail "appstreamcli does not know that ZYLOMETRA opens lessons"
[ "$(xdg-mime query default application/x-zylometra-setup)" = zylometra.desktop ] ||
  fail "xdg-mime does not open lessons with zylometra"
gio mime application/x-zylometra-setup | grep -q 'Default application for .*zylometra.desktop' ||
  fail "gio does not open lessons with zylometra: $(gio mime application/x-zylometra-setup)"
cp "$top/docs/examples/first-graph.keys" "$scratch/lesson.keys"
gio info -a standard::content-type,standard::icon "$scratch/lesson.keys" >"$scratch/lesson-info"
grep -q 'content-type: application/x-zylometra-setup' "$scratch/lesson-info" &&
  grep -q 'standard::icon: zylometra' "$scratch/lesson-info" ||
  fail "gio does not see a lesson file with the program's icon: $(cat "$scratch/lesson-info")"
[ -s /usr/share/doc/zylometra/guide.md ] && [ -s /usr/share/doc/zylometra/examples/first-graph.keys ] ||
  fail "the guide and the examples are not in /usr/share/doc/zylometra"
zylometra --help | grep -q '/usr/share/doc/zylometra/guide.md' || fail "zylometra --help does not name the guide"
for page in zylometra zylometra-snap; do
  [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man does not find $page(1)"
  man "$page" 2>&1 | grep -q "^NAME" || fail "man does not show $page(1)"
done

step "install zylometra-web, serve it on 127.0.0.1 and open it in Chromium"
apt-get install -y -qq "./$web_deb" >/dev/null
web=/usr/share/zylometra/web
for file in zylometra.html zylometra.js zylometra.wasm zylometra-one-file.html zylometra.webmanifest \
            zylometra-sw.js zylometra-32.png zylometra-128.png zylometra-256.png zylometra.svg README; do
  [ -s "$web/$file" ] || fail "zylometra-web has no $web/$file"
done
grep -q application/wasm "$web/README" || fail "the admin README does not name the application/wasm type"
# As an admin tries it: the README's own way of serving it, and a browser.
apt-get install -y -qq --no-install-recommends chromium python3 curl >/dev/null
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port" >"$scratch/server.log" 2>&1 &
server=$!
page=http://127.0.0.1:$port/zylometra.html
tries=0
until curl -sf -o /dev/null "$page"; do
  tries=$((tries + 1))
  if [ "$tries" -ge 60 ] || ! kill -0 "$server" 2>/dev/null; then
    tail -n 20 "$scratch/server.log" >&2
    fail "the web server on 127.0.0.1:$port did not answer"
  fi
  sleep 0.5
done
wasm_type=$(curl -sI "http://127.0.0.1:$port/zylometra.wasm" | tr -d '\r' | sed -n 's/^[Cc]ontent-[Tt]ype: *//p')
[ "$wasm_type" = application/wasm ] || fail "zylometra.wasm is served as '$wasm_type', not application/wasm"
# The page hides its "Loading ZYLOMETRA..." line when the program shows its first frame.
opens() {
  for attempt in 1 2 3; do
    chromium --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run \
      --virtual-time-budget=20000 --dump-dom "$1" >"$scratch/dom.html" 2>"$scratch/chromium.log" || true
    grep -q '<p id="notice" hidden' "$scratch/dom.html" && return 0
  done
  echo "Chromium's last lines:" >&2
  tail -n 10 "$scratch/chromium.log" >&2
  echo "the page's notice: $(grep -o '<p id="notice"[^<]*' "$scratch/dom.html")" >&2
  return 1
}
opens "$page" || fail "Chromium does not run the installed page served on 127.0.0.1"
opens "file://$web/zylometra-one-file.html" || fail "Chromium does not run the installed one-file page from its file"
kill "$server"
wait "$server" 2>/dev/null || true

dpkg -s zylometra zylometra-snap zylometra-web | grep -E '^(Package|Status|Version|Installed-Size|Depends|Suggests):'

step "remove and purge"
dpkg -L zylometra zylometra-snap zylometra-web | sort -u >"$scratch/owned"
apt-get remove -y -qq zylometra zylometra-snap zylometra-web >/dev/null
# With no configuration files, remove leaves dpkg nothing to purge.
for package in zylometra zylometra-snap zylometra-web; do
  if [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = config-files ]; then
    apt-get purge -y -qq "$package" >/dev/null
  fi
done
left=$(dpkg -l 'zylometra*' 2>/dev/null | grep '^[a-z][a-z] ' | grep -v '^un' || true)
[ -z "$left" ] || fail "dpkg still knows: $left"
# Shared folders such as /usr/share/man stay; what only these packages held goes.
while read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    case "$path" in */zylometra|*/zylometra-snap|*/zylometra-web|*/zylometra/web) [ ! -e "$path" ] || fail "$path is left" ;; esac
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "$path is left"
  fi
done <"$scratch/owned"
! command -v zylometra-snap >/dev/null || fail "zylometra-snap is still on the PATH"
! man -w zylometra >/dev/null 2>&1 || fail "man still finds zylometra(1)"
! grep -q zylometra /usr/share/applications/mimeinfo.cache /usr/share/mime/globs2 ||
  fail "the desktop's databases still know zylometra"

step "done: the three packages build, install, work and remove cleanly"
