#!/bin/sh
# Installs what building, running and testing ZYLOMETRA needs on Debian 12.
set -eu
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libsdl2-dev libpng-dev zlib1g-dev kbd \
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev \
  clang libclang-rt-14-dev \
  xvfb xdotool imagemagick procps >/dev/null
