#!/bin/sh
# SPDX-License-Identifier: MIT
# Each fuzzer for about a minute from its seed corpus: the language readers
# and evaluator, the whole program under keys, scripts and lesson files run
# as the scripted runner runs them, and the page's links. A crash, a broken
# invariant or bound, or a time-out fails.
set -eu
cd "$(dirname "$0")/.."
sh fuzz/run.sh language 60
sh fuzz/run.sh program 60
sh fuzz/run.sh script 60
sh fuzz/run.sh link 30
