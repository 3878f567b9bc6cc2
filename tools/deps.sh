#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what ZYLOMETRA needs on Debian 12: `deps.sh` what building and
# running it takes; `deps.sh --tests` also everything its tests use;
# `deps.sh --package` what building and checking its Debian packages takes. Only
# Debian's packages (and, for the browser test, the npm packages its lock file
# pins): nothing is taken for granted that a new machine lacks.
set -eu
case "${1:-}" in
  "") what=build ;;
  --tests) what=tests ;;
  --package) what=package ;;
  *) echo "usage: tools/deps.sh [--tests | --package]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
# A new machine often runs its first package updates right after booting: wait
# for them instead of failing on the lock.
apt_install() {
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$@" >/dev/null
}
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
if [ "$what" = package ]; then
  # The build dependencies are the ones debian/control lists; lintian checks
  # the packages made.
  $SUDO apt-get -o DPkg::Lock::Timeout=600 build-dep -y -qq --no-install-recommends \
    "$(cd "$(dirname "$0")/.." && pwd)" >/dev/null
  apt_install dpkg-dev lintian
  exit 0
fi
# The Lat15 console fonts that the build embeds are console-setup-linux's.
# The print PNG is rasterized by cairo, its letters in DejaVu Sans Mono.
# The release build also builds the unit tests, so their libraries are here.
apt_install build-essential cmake ninja-build pkg-config \
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev libcairo2-dev fonts-dejavu-core console-setup-linux \
  libgtest-dev libmpfr-dev
[ "$what" = tests ] || exit 0
# The tools that ctest runs are also in the Build-Depends of debian/control,
# marked <!nocheck>.
apt_install libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev libmpfr-dev \
  clang libclang-rt-14-dev \
  xvfb xdotool imagemagick procps python3 python3-xlib
# The core X fonts that the window's message boxes are drawn with, for the
# tests' Xvfb (a desktop's X server has them).
apt_install xfonts-base x11-utils
# The SVG pictures are rendered by a real SVG renderer and held against the PNGs.
apt_install librsvg2-bin fonts-dejavu-core
# The install check's desktop-entry validator, MIME database tools and
# manual-page formatter, and the tools of the speed comparison with gnuplot
# (bench/versus_gnuplot.sh).
apt_install desktop-file-utils shared-mime-info libglib2.0-bin groff-base gnuplot-nox time
# The software-centre listing's validator.
apt_install appstream
# The web page: Debian's emscripten (its optimizer needs node-acorn) and the
# Chromium its browser test drives with Node.js. The test's driver runs on
# Debian's own Node.js 18, which is installed unless the machine has a Node.js
# and npm already.
apt_install emscripten node-acorn chromium
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  apt_install nodejs npm
fi
