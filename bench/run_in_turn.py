#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Whole-process time and peak memory of two commands, run in turn
(A B A B ...) so that a change in the machine's speed during the runs falls
on both alike. Each run is a fresh process started without a shell, its
output thrown away; its time is a monotonic clock from just before the start
to just after the process is reaped. The peak memory is GNU time's maximum
resident set, from a few more runs in turn: a process started from here
would count this interpreter's memory as its own.

    bench/run_in_turn.py RUNS WARMUP COMMAND_A -- COMMAND_B

COMMAND_A and COMMAND_B are each one string split as a shell splits words.
Prints one line: the median time of A and of B in milliseconds, the median
of the ratios B / A taken pair by pair, and the median peak of A and of B
in KiB.
"""
import os
import shlex
import statistics
import sys
import tempfile
import time


MEMORY_RUNS = 5


def run_once(argv, devnull):
    """Wall milliseconds of one run of argv."""
    started = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
                                       (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status = os.waitpid(pid, 0)
    ended = time.perf_counter_ns()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("run_in_turn: %s failed (%s)" % (shlex.join(argv), os.waitstatus_to_exitcode(status)))
    return (ended - started) / 1e6


def peak_kib(argv, devnull, report):
    """Peak resident KiB of one run of argv, as GNU time sees it."""
    run_once(["/usr/bin/time", "-f", "%M", "-o", report] + argv, devnull)
    with open(report) as f:
        return int(f.read().split()[-1])


def resolve(argv):
    """argv with its program looked up on PATH, as posix_spawn does not."""
    if os.sep not in argv[0]:
        for folder in os.environ.get("PATH", "").split(os.pathsep):
            candidate = os.path.join(folder, argv[0])
            if os.access(candidate, os.X_OK):
                return [candidate] + argv[1:]
        sys.exit("run_in_turn: %s not found" % argv[0])
    return argv


def main():
    if len(sys.argv) != 6 or sys.argv[4] != "--":
        sys.exit("usage: run_in_turn.py RUNS WARMUP COMMAND_A -- COMMAND_B")
    runs, warmup = int(sys.argv[1]), int(sys.argv[2])
    a, b = resolve(shlex.split(sys.argv[3])), resolve(shlex.split(sys.argv[5]))
    devnull = os.open(os.devnull, os.O_RDWR)
    for _ in range(warmup):
        run_once(a, devnull)
        run_once(b, devnull)
    times_a, times_b, ratios, peaks_a, peaks_b = [], [], [], [], []
    for _ in range(runs):
        times_a.append(run_once(a, devnull))
        times_b.append(run_once(b, devnull))
        ratios.append(times_b[-1] / times_a[-1])
    report = os.path.join(tempfile.mkdtemp(), "peak")
    for _ in range(MEMORY_RUNS):
        peaks_a.append(peak_kib(a, devnull, report))
        peaks_b.append(peak_kib(b, devnull, report))
    os.remove(report)
    os.rmdir(os.path.dirname(report))
    median = statistics.median
    print("%.2f %.2f %.2f %d %d" % (median(times_a), median(times_b), median(ratios), median(peaks_a),
                                    median(peaks_b)))


if __name__ == "__main__":
    main()
