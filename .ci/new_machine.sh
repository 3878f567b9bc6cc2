#!/bin/sh
# SPDX-License-Identifier: MIT
# First step of a CI job in a fresh root: makes sure the root is what a new
# Debian 12 machine with a clone of the project is, so that a missing install
# step fails here as it would for a user. Removes the CI's copy of shared/
# beside the checkout (a user's clone has none) and fails on anything built
# or installed before the job: the tools that tools/deps.sh installs, the
# console fonts, a Node.js of its own, browser or npm caches, build output.
set -u
cd "$(dirname "$0")/.."
if [ "$(pwd -P)" != /project ]; then
  echo "new machine check: only for CI's fresh roots, where the checkout is /project" >&2
  exit 2
fi
rm -rf /shared
found=""
for command in cmake c++ node npm chromium emcc Xvfb; do
  command -v "$command" >/dev/null 2>&1 && found="$found $(command -v "$command")"
done
for path in /usr/share/consolefonts /usr/local/bin/node /usr/local/lib/node_modules \
            "$HOME/.cache/ms-playwright" "$HOME/.npm" build tests/web/node_modules; do
  [ -e "$path" ] && found="$found $path"
done
if [ -n "$found" ]; then
  echo "new machine check: this root is not new, it has:$found" >&2
  exit 1
fi
echo "new machine check: nothing installed or built yet, Debian $(cat /etc/debian_version), $(nproc) cores"
