#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The evaluator beside muparser and C++, as a table: runs evaluator_bench
(ten repetitions in random interleaving, pinned to one core) and prints,
for every formula, the fastest repetition of each and the ratios.

    bench/evaluator_table.py BENCH_BINARY [RUNS] [CORE]

Each of RUNS runs (default 1) gives a table of its own; CORE defaults to 5.
"""
import csv
import io
import subprocess
import sys


def one_run(binary, core):
    out = subprocess.run(["taskset", "-c", core, binary, "--benchmark_repetitions=10",
                          "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.2",
                          "--benchmark_format=csv"], check=True, capture_output=True, text=True).stdout
    fastest = {}
    for row in csv.DictReader(io.StringIO(out[out.index("name,"):])):
        name = row["name"]
        if name.endswith(("_mean", "_median", "_stddev", "_cv")):
            continue
        ns = float(row["cpu_time"])
        fastest[name] = min(ns, fastest.get(name, ns))
    return fastest


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    core = sys.argv[3] if len(sys.argv) > 3 else "5"
    for run in range(1, runs + 1):
        fastest = one_run(binary, core)
        formulas = [name.split("/", 1)[1] for name in fastest if name.startswith("zylometra/")]
        print("Run %d:\n" % run)
        print("| formula (as typed) | ZYLOMETRA | muparser | C++ | ZYLOMETRA / muparser | ZYLOMETRA / C++ |")
        print("|---|---|---|---|---|---|")
        slower = 0
        for f in formulas:
            ours, theirs, cpp = fastest["zylometra/" + f], fastest["muparser/" + f], fastest["c++/" + f]
            slower += ours > theirs
            print("| `%s` | %.2f ns | %.2f ns | %.2f ns | %.2f | %.1f |" % (f, ours, theirs, cpp, ours / theirs,
                                                                      ours / cpp))
        print("\n%s\n" % ("At least as fast as muparser on every formula." if slower == 0 else
                          "Slower than muparser on %d formula(s)." % slower))


if __name__ == "__main__":
    main()
