#!/bin/sh
# The language fuzzer for about a minute from the seed corpus; a crash fails.
set -eu
cd "$(dirname "$0")/.."
sh fuzz/run.sh 60
