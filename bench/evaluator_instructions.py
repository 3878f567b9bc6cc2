#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Instructions per evaluation of every evaluator benchmark, counted by
valgrind's callgrind: ZYLOMETRA beside muparser and C++, as a table. Unlike
times, the counts do not move with the load of the machine.

    bench/evaluator_instructions.py [BENCH_BINARY] [RUNS]

Each figure is the difference between the whole program's instructions for
RUNS evaluations (default 20000) and for none, divided by RUNS: one turn of
the benchmark's loop, setting the variables included. Needs valgrind.
"""
import os
import subprocess
import sys
import tempfile


def instructions(binary, name, runs):
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, binary,
                        "--count", name, str(runs)], check=True, capture_output=True)
        with open(out) as f:
            for line in f:
                if line.startswith(("summary:", "totals:")):
                    return int(line.split()[1])
    raise RuntimeError("no instruction total for " + name)


def per_run(binary, name, runs):
    return (instructions(binary, name, runs) - instructions(binary, name, 0)) / runs


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench/evaluator_bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    listed = subprocess.run([binary, "--benchmark_list_tests"], check=True, capture_output=True,
                            text=True).stdout.split("\n")
    formulas = [n.split("/", 1)[1] for n in listed if n.startswith("zylometra/")]
    print("| formula (as typed) | ZYLOMETRA | muparser | C++ | ZYLOMETRA / muparser |")
    print("|---|---|---|---|---|")
    for f in formulas:
        ours, mu, cpp = (per_run(binary, who + "/" + f, runs) for who in ("zylometra", "muparser", "c++"))
        print(f"| `{f}` | {ours:.0f} | {mu:.0f} | {cpp:.0f} | {ours / mu:.2f} |")


if __name__ == "__main__":
    main()
