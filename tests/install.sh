#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the release build into a scratch prefix as a package would, and
# checks what the desktop needs: both commands, the menu entry, its icons, the
# file type of set-up files, the software-centre listing, the manual pages,
# the guide and the examples; then the uninstall target takes it all back.
set -eu
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $1" >&2; exit 1; }

cmake --install build/release --prefix "$prefix" >/dev/null
for file in bin/zylometra bin/zylometra-snap share/applications/zylometra.desktop share/mime/packages/zylometra.xml \
            share/icons/hicolor/scalable/apps/zylometra.svg \
            share/man/man1/zylometra.1 share/man/man1/zylometra-snap.1 \
            share/metainfo/org.zylometra.zylometra.metainfo.xml share/doc/zylometra/guide.md \
            share/doc/zylometra/pictures/guide/start-welcome.png share/doc/zylometra/examples/first-graph.keys; do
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
# The listing: valid to the letter (its screenshot addresses are not fetched),
# and, with the desktop entry and icons beside it, as a software centre reads
# the tree.
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/org.zylometra.zylometra.metainfo.xml" >/dev/null ||
  fail "the AppStream listing is not valid: $(appstreamcli validate --pedantic --no-net \
    "$prefix/share/metainfo/org.zylometra.zylometra.metainfo.xml")"
appstreamcli validate-tree --pedantic --no-net "$prefix" >/dev/null ||
  fail "the installed tree is not what a software centre reads: $(appstreamcli validate-tree --pedantic --no-net "$prefix")"
grep -q '<release version="'"$("$prefix/bin/zylometra-snap" --version | awk 'NR == 1 { print $NF }')"'"' \
  "$prefix/share/metainfo/org.zylometra.zylometra.metainfo.xml" || fail "the listing's release is not the version"
# Every link of the installed guide finds its file; the examples open as
# lessons, with no comment line typed as keys.
(cd "$prefix/share/doc/zylometra" && grep -o '](\(pictures\|examples\)/[^)]*)' guide.md | sed 's/^](//; s/)$//' |
  while read -r target; do [ -e "$target" ] || echo "$target"; done) > "$prefix/broken"
[ ! -s "$prefix/broken" ] || fail "the installed guide links to missing files: $(cat "$prefix/broken")"
! grep -l '^#' "$prefix"/share/doc/zylometra/examples/*.keys || fail "an installed example has comment lines"
"$prefix/bin/zylometra-snap" --out "$prefix/example" "$prefix/share/doc/zylometra/examples/first-graph.keys" &&
  grep -q '^f(x) = sin x' "$prefix/example/graph-rectangular-sin.txt" || fail "the installed example does not draw"
# What this test made itself: its runs and the MIME database it built.
rm -rf "$prefix/run" "$prefix/example" "$prefix/lesson.keys" "$prefix/broken"
find "$prefix/share/mime" -mindepth 1 -maxdepth 1 ! -name packages -exec rm -rf {} +

# The uninstall target removes every file the install wrote.
cmake --build build/release --target uninstall >/dev/null || fail "the uninstall target fails"
left=$(find "$prefix" -type f -o -type l)
[ -z "$left" ] || fail "the uninstall target left: $left"
echo "ok: installed into a fresh prefix with menu entry, icons, set-up file type, listing, manual pages, guide and examples, and uninstalled"
