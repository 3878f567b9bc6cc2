#!/bin/sh
# Installs what ZYLOMETRA needs on Debian 12: `deps.sh` what building and
# running it takes; `deps.sh --tests` also everything its tests use.
set -eu
case "${1:-}" in
  "") tests=no ;;
  --tests) tests=yes ;;
  *) echo "usage: tools/deps.sh [--tests]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libsdl2-dev libpng-dev zlib1g-dev kbd libgtest-dev >/dev/null
[ "$tests" = yes ] || exit 0
$SUDO apt-get install -y -qq --no-install-recommends \
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev libmpfr-dev \
  clang libclang-rt-14-dev \
  xvfb xdotool imagemagick procps python3 python3-xlib >/dev/null
# The SVG pictures are rendered by a real SVG renderer and held against the PNGs.
$SUDO apt-get install -y -qq --no-install-recommends librsvg2-bin fonts-dejavu-core >/dev/null
# The install check's desktop-entry validator, MIME database tools and
# manual-page formatter, and the tools of the speed comparison with gnuplot
# (bench/versus_gnuplot.sh).
$SUDO apt-get install -y -qq --no-install-recommends desktop-file-utils shared-mime-info libglib2.0-bin groff-base \
  gnuplot-nox hyperfine time >/dev/null
# The web page: Debian's emscripten (its optimizer needs node-acorn) and the
# Chromium its browser test drives. Node.js and npm come with the machine;
# Debian's are installed only where there are none.
$SUDO apt-get install -y -qq --no-install-recommends emscripten node-acorn chromium >/dev/null
command -v npm >/dev/null || $SUDO apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
