#!/bin/sh
# Installs the release build into a scratch prefix as a package would, and
# checks what the desktop needs: both commands, the menu entry, its icon and
# the manual pages.
set -eu
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $1" >&2; exit 1; }

cmake --install build/release --prefix "$prefix" >/dev/null
for file in bin/zylometra bin/zylometra-snap share/applications/zylometra.desktop \
            share/icons/hicolor/256x256/apps/zylometra.png \
            share/man/man1/zylometra.1 share/man/man1/zylometra-snap.1; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
desktop-file-validate "$prefix/share/applications/zylometra.desktop" || fail "the desktop entry is not valid"
grep -qx 'Categories=Education;Math;' "$prefix/share/applications/zylometra.desktop" ||
  fail "the desktop entry is not in Education;Math"
[ "$(identify -format '%wx%h %m' "$prefix/share/icons/hicolor/256x256/apps/zylometra.png")" = "256x256 PNG" ] ||
  fail "the icon is not a 256x256 PNG"
for page in "$prefix"/share/man/man1/*.1; do
  [ -z "$(groff -man -ww -z -Tutf8 "$page" 2>&1)" ] || fail "$(basename "$page") has roff warnings"
done
"$prefix/bin/zylometra-snap" --out "$prefix/run" --keys 'a' && [ -s "$prefix/run/final.png" ] ||
  fail "the installed zylometra-snap does not run"
echo "ok: installed into a fresh prefix with menu entry, icon and manual pages"
