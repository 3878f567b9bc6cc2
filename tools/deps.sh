#!/bin/sh
# Installs what ZYLOMETRA needs on Debian 12: `deps.sh` what building and
# running it takes; `deps.sh --tests` also everything its tests use;
# `deps.sh --package` what building and checking its Debian packages takes.
set -eu
case "${1:-}" in
  "") what=build ;;
  --tests) what=tests ;;
  --package) what=package ;;
  *) echo "usage: tools/deps.sh [--tests | --package]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
if [ "$what" = package ]; then
  # The build dependencies are the ones debian/control lists; lintian checks
  # the packages made.
  $SUDO apt-get build-dep -y -qq --no-install-recommends "$(cd "$(dirname "$0")/.." && pwd)" >/dev/null
  $SUDO apt-get install -y -qq --no-install-recommends dpkg-dev lintian >/dev/null
  exit 0
fi
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libsdl2-dev libpng-dev zlib1g-dev kbd libgtest-dev >/dev/null
[ "$what" = tests ] || exit 0
$SUDO apt-get install -y -qq --no-install-recommends \
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev libmpfr-dev \
  clang libclang-rt-14-dev \
  xvfb xdotool imagemagick procps python3 python3-xlib >/dev/null
# The SVG pictures are rendered by a real SVG renderer and held against the PNGs.
$SUDO apt-get install -y -qq --no-install-recommends librsvg2-bin fonts-dejavu-core >/dev/null
# The install check's desktop-entry validator and manual-page formatter, and
# the tools of the speed comparison with gnuplot (bench/versus_gnuplot.sh).
$SUDO apt-get install -y -qq --no-install-recommends desktop-file-utils groff-base gnuplot-nox hyperfine time >/dev/null
# The web page: Debian's emscripten (its optimizer needs node-acorn) and the
# Chromium its browser test drives. Node.js and npm come with the machine;
# Debian's are installed only where there are none.
$SUDO apt-get install -y -qq --no-install-recommends emscripten node-acorn chromium >/dev/null
command -v npm >/dev/null || $SUDO apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
