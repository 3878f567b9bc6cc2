#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the release build into a scratch prefix as a package would, and
# checks what the desktop needs: both commands, the menu entry, its icon, the
# file type of set-up files and the manual pages.
set -eu
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $1" >&2; exit 1; }

cmake --install build/release --prefix "$prefix" >/dev/null
for file in bin/zylometra bin/zylometra-snap share/applications/zylometra.desktop share/mime/packages/zylometra.xml \
            share/icons/hicolor/scalable/apps/zylometra.svg \
            share/man/man1/zylometra.1 share/man/man1/zylometra-snap.1; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
desktop-file-validate "$prefix/share/applications/zylometra.desktop" || fail "the desktop entry is not valid"
grep -qx 'Categories=Education;Math;' "$prefix/share/applications/zylometra.desktop" ||
  fail "the desktop entry is not in Education;Math"
# Set-up files: the desktop's MIME database takes the type, *.keys files are
# of it, and the menu entry opens them, the file named on its command line.
grep -qx 'MimeType=application/x-zylometra-setup;' "$prefix/share/applications/zylometra.desktop" ||
  fail "the desktop entry does not open set-up files"
grep -q '^Exec=zylometra %f$' "$prefix/share/applications/zylometra.desktop" ||
  fail "the desktop entry does not pass the file to open"
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "the MIME database does not take zylometra.xml"
grep -qx 'application/x-zylometra-setup' "$prefix/share/mime/types" ||
  fail "the MIME database has no application/x-zylometra-setup"
grep -q ':application/x-zylometra-setup:\*\.keys' "$prefix/share/mime/globs2" ||
  fail "*.keys files are not of the set-up type"
# The icon at every size of the hicolor theme, each a PNG of its size with
# transparency, and the scalable one an SVG that renders.
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zylometra.png
  [ "$(identify -format '%wx%h %m %A' "$icon" 2>/dev/null)" = "${size}x${size} PNG True" ] ||
    fail "the ${size}x${size} icon is not a PNG of that size with transparency"
done
rsvg-convert "$prefix/share/icons/hicolor/scalable/apps/zylometra.svg" > /dev/null ||
  fail "the scalable icon does not render"
for page in "$prefix"/share/man/man1/*.1; do
  [ -z "$(groff -man -ww -z -Tutf8 "$page" 2>&1)" ] || fail "$(basename "$page") has roff warnings"
done
"$prefix/bin/zylometra-snap" --out "$prefix/run" --keys 'a' && [ -s "$prefix/run/final.png" ] ||
  fail "the installed zylometra-snap does not run"
"$prefix/bin/zylometra-snap" --force --out "$prefix/run" --setup-out "$prefix/lesson.keys" --keys 'ab<ret>' &&
  XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$prefix/no-such" \
    gio info -a standard::content-type "$prefix/lesson.keys" |
  grep -q 'content-type: application/x-zylometra-setup$' || fail "a saved set-up file is not of the set-up type"
echo "ok: installed into a fresh prefix with menu entry, icon, set-up file type and manual pages"
