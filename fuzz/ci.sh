#!/bin/sh
# SPDX-License-Identifier: MIT
# Each fuzzer for about a minute from its seed corpus: the language readers
# and evaluator, then the whole program under keys. A crash, a broken
# invariant or bound, or a time-out fails.
set -eu
cd "$(dirname "$0")/.."
sh fuzz/run.sh language 60
sh fuzz/run.sh program 60
