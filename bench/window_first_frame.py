#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up time of the zylometra window, measured from outside: from the
moment the program is started until its first frame (the blue welcome
screen) is in the window, on a private Xvfb server. The program takes no
arguments and is not told it is measured.

    bench/window_first_frame.py PATH/TO/zylometra [STARTS]
"""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.error import XError

# The window tests' helpers: the Xvfb server and the program's window.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "window"))
from xvfb_window import start_program, start_xvfb, stop, stop_xvfb, what_was_seen, window_of  # noqa: E402

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra"
STARTS = int(sys.argv[2]) if len(sys.argv) > 2 else 11
PATCH = 16  # pixels each way, read from the middle of the window
POLL_S = 0.0005
GIVE_UP_S = 10.0


def shows_blue(window):
    """True once the middle of the window shows the welcome screen's blue."""
    try:
        geometry = window.get_geometry()
        image = window.get_image((geometry.width - PATCH) // 2, (geometry.height - PATCH) // 2, PATCH, PATCH,
                                 X.ZPixmap, 0xFFFFFFFF)
    except XError:
        return False  # not mapped yet
    data = image.data
    for at in range(0, len(data) - 3, 4):  # 32-bit pixels, blue in the low byte
        blue, green, red = data[at], data[at + 1], data[at + 2]
        if blue > 100 and red < 60 and green < 60:
            return True
    return False


def one_start(connection, env):
    started = time.perf_counter()
    program = start_program([BINARY], env)
    window = None
    try:
        while time.perf_counter() - started < GIVE_UP_S:
            if window is None:
                window = window_of(connection, program.pid)
            if window is not None and shows_blue(window):
                return (time.perf_counter() - started) * 1000
            time.sleep(POLL_S)
        sys.exit("first frame: no welcome screen within %d s%s" % (GIVE_UP_S, what_was_seen(program, env["DISPLAY"])))
    finally:
        stop(program)


def main():
    server, name = start_xvfb()
    env = dict(os.environ, DISPLAY=name)
    try:
        connection = display.Display(name)
        times = [one_start(connection, env) for _ in range(STARTS)]
        connection.close()
    finally:
        stop_xvfb(server)
    print("Window start-up to its first frame (welcome screen in the window), %d starts on Xvfb:" % STARTS)
    print("median %.1f ms, fastest %.1f ms, slowest %.1f ms"
          % (statistics.median(times), min(times), max(times)))


if __name__ == "__main__":
    main()
