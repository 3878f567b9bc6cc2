#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives the real zylometra window under Xvfb: types a whole session with
xdotool, checks the plotted curve in a screenshot, closes the window, and
measures the CPU the program uses while it waits for a key."""
import os
import subprocess
import sys
import tempfile
import time

import xvfb_window

check = xvfb_window.checker("window test")

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra"
XDISPLAY = None  # a free display checked up and answering (xvfb_window.start_xvfb)
ENV = dict(os.environ)


def run(*args):
    return subprocess.run(args, env=ENV, check=True, capture_output=True, text=True).stdout


def find_window(program):
    return int(xvfb_window.find_window(ENV, program, "window test"))  # Xlib takes the window as a number


def keys(window, *names):
    xvfb_window.keys(ENV, window, *names)


KEYSYMS = {" ": "space", "-": "minus", "+": "plus", ".": "period", "*": "asterisk", "/": "slash",
           "^": "asciicircum", "(": "parenleft", ")": "parenright"}


def type_text(window, text):
    keys(window, *[KEYSYMS.get(c, c) for c in text])


def screenshot(window):
    """The window's pixels as (width, height, rows of (r, g, b))."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "shot.ppm")
        run("import", "-window", str(window), "-depth", "8", path)
        data = open(path, "rb").read()
        keep = os.environ.get("WINDOW_TEST_SHOTS")
        if keep:
            os.makedirs(keep, exist_ok=True)
            run("convert", path, os.path.join(keep, "shot-%d.png" % int(time.time() * 1000)))
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:]
    rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


# The picture is scaled with its remainder smoothed, so colours are matched loosely.
def is_red(p):
    return p[0] > 150 and p[1] < 90 and p[2] < 90


def is_yellow(p):
    return p[0] > 150 and p[1] > 150 and p[2] < 90


def bounding_box(rows, matches):
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            if matches(pixel):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def window_place(window):
    place = xvfb_window.geometry(ENV, window)
    return place["X"], place["Y"], place["WIDTH"], place["HEIGHT"]


def session_case():
    program = xvfb_window.start_program([BINARY], ENV)
    window = find_window(program)
    time.sleep(0.5)
    # On the 1280x1024 desktop of a projector: the largest 4:3 within 85%, centred.
    place = window_place(window)
    check(place == (96, 104, 1088, 816), "the window opens at 1088x816, centred (%d,%d %dx%d)" % place)
    keys(window, "a", "b")                      # welcome, help
    keys(window, "Return", "Down")              # rectangular; the function entry
    type_text(window, "Sin X")                  # Shift or Caps Lock: taken as sin x
    keys(window, "Down", "Down", "Down")        # entry 6: min x
    type_text(window, "-3")
    keys(window, "Down")
    type_text(window, "3")
    keys(window, "Down")
    type_text(window, "-2")
    keys(window, "Down")
    type_text(window, "2")
    keys(window, "Escape")
    time.sleep(1.0)

    width, height, rows = screenshot(window)
    frame = bounding_box(rows, is_red)          # border and axes: attribute 8 on the ega palette
    curve = bounding_box(rows, is_yellow)       # the first curve: attribute 11
    check(frame is not None and curve is not None, "frame and curve are on the screen")
    left, top, right, bottom = frame            # the frame spans rows 0..320 of 350, columns 0..639
    fx = lambda x: (x - left) / (right - left)
    fy = lambda y: (y - top) / (bottom - top)
    highest = min((y, x) for y, row in enumerate(rows) for x, p in enumerate(row) if is_yellow(p))
    lowest = max((y, x) for y, row in enumerate(rows) for x, p in enumerate(row) if is_yellow(p))
    print("frame", frame, "curve", curve, "highest", highest, "lowest", lowest, "window", width, height)
    check(abs(fy(highest[0]) - 0.25) < 0.03 and abs(fx(highest[1]) - 0.762) < 0.04,
          "sin x peaks at x = pi/2, y = 1")
    check(abs(fy(lowest[0]) - 0.75) < 0.03 and abs(fx(lowest[1]) - 0.238) < 0.04,
          "sin x dips at x = -pi/2, y = -1")
    aspect = (right - left + 1) / ((bottom - top + 1) * 350 / 321)
    check(abs(aspect - 4 / 3) < 0.03, "the picture is shown at 4:3 (%.3f)" % aspect)

    keys(window, "space")
    time.sleep(0.5)
    _, _, rows = screenshot(window)
    red = sum(1 for row in rows for p in row if 130 < p[0] < 200 and p[1] < 40 and p[2] < 40)
    check(red > 0.5 * width * height * 0.5, "a key brings the red form back")

    xvfb_window.close_window(ENV, window)
    started = time.time()
    try:
        status = program.wait(timeout=5.0)
    except subprocess.TimeoutExpired:
        if os.environ.get("WINDOW_TEST_DEBUG"):
            subprocess.run(["gdb", "-p", str(program.pid), "-batch", "-ex", "thread apply all bt 12"])
        program.kill()
        sys.exit("window test: the program did not end within a second of closing its window")
    check(status == 0, "closing the window ends the program with status 0 in %.2f s" % (time.time() - started))


def red_form_share(rows):
    red = sum(1 for row in rows for p in row if 130 < p[0] < 200 and p[1] < 40 and p[2] < 40)
    return red / (len(rows) * len(rows[0]))


def function_error_case():
    program = xvfb_window.start_program([BINARY], ENV)
    window = find_window(program)
    time.sleep(0.5)
    keys(window, "a", "b", "Return", "Down")
    type_text(window, "sin(x")
    keys(window, "Escape")
    time.sleep(0.5)
    _, _, rows = screenshot(window)
    check(program.poll() is None and red_form_share(rows) < 0.1,
          "a function that cannot be read leaves its message on the graphics screen")
    keys(window, "space")
    time.sleep(0.5)
    _, _, rows = screenshot(window)
    check(program.poll() is None and red_form_share(rows) > 0.25, "a key brings the form back")
    keys(window, *["Right"] * 6)
    type_text(window, ")")
    keys(window, "Escape")
    time.sleep(1.0)
    _, _, rows = screenshot(window)
    check(bounding_box(rows, is_yellow) is not None, "the function mended in its entry is drawn")
    xvfb_window.close_window(ENV, window)
    program.wait(timeout=5.0)


def idle_case():
    program = xvfb_window.start_program([BINARY], ENV)
    window = find_window(program)
    time.sleep(1.0)

    def cpu_seconds():
        fields = open("/proc/%d/stat" % program.pid).read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    before = cpu_seconds()
    time.sleep(5.0)
    used = cpu_seconds() - before
    xvfb_window.close_window(ENV, window)
    program.wait(timeout=2.0)
    check(used < 0.1, "waiting for a key for 5 s uses %.3f s of CPU" % used)


def main():
    global XDISPLAY
    server, XDISPLAY = xvfb_window.start_xvfb()
    ENV["DISPLAY"] = XDISPLAY
    try:
        session_case()
        function_error_case()
        idle_case()
    finally:
        xvfb_window.stop_xvfb(server)


if __name__ == "__main__":
    main()
