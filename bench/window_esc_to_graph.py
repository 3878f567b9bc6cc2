#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Time from ESC on the filled-in form to the finished graph in the zylometra
window, measured from outside on a private Xvfb server: the keys of a graph
of bench/versus_gnuplot/ are typed up to its ESC, then ESC is sent and the
clock runs until the caption under the graph (drawn last) shows in the
window as it does once the graph is done. The program is not told it is
measured.

    bench/window_esc_to_graph.py PATH/TO/zylometra GRAPH [STARTS]

GRAPH is sin, rose, lissajous or surface.
"""
import os
import re
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

# The window tests' helpers: the Xvfb server and the program's window.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "window"))
from xvfb_window import start_program, start_xvfb, stop, stop_xvfb, what_was_seen, window_of  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra"
GRAPH = sys.argv[2] if len(sys.argv) > 2 else "sin"
STARTS = int(sys.argv[3]) if len(sys.argv) > 3 else 11
POLL_S = 0.0002
GIVE_UP_S = 10.0
SETTLE_S = 0.4
NAMED = {"ret": "Return", "esc": "Escape", "down": "Down", "up": "Up", "left": "Left", "right": "Right",
         "bs": "BackSpace", "ins": "Insert", "del": "Delete"}
CHARS = {" ": "space", "-": "minus", ".": "period", "(": "parenleft", ")": "parenright", "*": "asterisk",
         "^": "asciicircum", "+": "plus", "/": "slash", ",": "comma"}
# The caption: text row 23 of 25, its first 16 columns, as fractions of the picture.
CAPTION = (0.0, 22 / 25, 16 / 80, 1 / 25)


def keys_of_script(text):
    """The X key names of a key script, up to (not including) its last <esc>."""
    text = text.replace("\n", "").replace("\r", "")
    names = []
    for named, char in re.findall(r"<([^>]*)>|(.)", text):
        names.append(NAMED[named] if named else CHARS.get(char, char))
    assert names[-1] == "Escape"
    return names[:-1]


def press(connection, name):
    keysym = XK.string_to_keysym(name)
    keycode = connection.keysym_to_keycode(keysym)
    shifted = connection.keycode_to_keysym(keycode, 0) != keysym
    shift = connection.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
    if shifted:
        xtest.fake_input(connection, X.KeyPress, shift)
    xtest.fake_input(connection, X.KeyPress, keycode)
    xtest.fake_input(connection, X.KeyRelease, keycode)
    if shifted:
        xtest.fake_input(connection, X.KeyRelease, shift)
    connection.sync()


def image(window, box):
    x, y, w, h = box
    return window.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def picture_box(window):
    """Where the picture lies in the window: the form's blue, bounded."""
    geometry = window.get_geometry()
    data = image(window, (0, 0, geometry.width, geometry.height))
    blue_rows, blue_columns = [], []
    for y in range(0, geometry.height, 2):
        row = data[y * geometry.width * 4:(y + 1) * geometry.width * 4]
        xs = [x for x in range(0, geometry.width, 2) if row[4 * x] > 100 and row[4 * x + 1] < 60 and row[4 * x + 2] < 60]
        if xs:
            blue_rows.append(y)
            blue_columns += [xs[0], xs[-1]]
    left, top = min(blue_columns), min(blue_rows)
    return left, top, max(blue_columns) + 2 - left, max(blue_rows) + 2 - top


def caption_box(picture):
    left, top, width, height = picture
    fx, fy, fw, fh = CAPTION
    return int(left + fx * width), int(top + fy * height), int(fw * width), int(fh * height)


def one_start(connection, env, keys, finished):
    """Milliseconds from ESC to the finished graph; with finished None, the caption as it shows then."""
    program = start_program([BINARY], env)
    try:
        started = time.perf_counter()
        window = None
        while window is None:
            if time.perf_counter() - started > GIVE_UP_S:
                sys.exit("esc to graph: no window within %d s%s" % (GIVE_UP_S, what_was_seen(program, env["DISPLAY"])))
            window = window_of(connection, program.pid)
            time.sleep(0.01)
        time.sleep(SETTLE_S)
        for name in keys:
            press(connection, name)
            time.sleep(0.005)
        time.sleep(SETTLE_S)
        box = caption_box(picture_box(window))
        before = image(window, box)
        sent = time.perf_counter()
        press(connection, "Escape")
        if finished is None:
            time.sleep(2)
            return image(window, box), box
        while time.perf_counter() - sent < GIVE_UP_S:
            now = image(window, box)
            if now == finished and now != before:
                return (time.perf_counter() - sent) * 1000
            time.sleep(POLL_S)
        sys.exit("esc to graph: no finished graph within %d s%s" % (GIVE_UP_S, what_was_seen(program, env["DISPLAY"])))
    finally:
        stop(program)


def main():
    with open(os.path.join(HERE, "versus_gnuplot", GRAPH + ".keys")) as f:
        keys = keys_of_script(f.read())
    server, name = start_xvfb()
    env = dict(os.environ, DISPLAY=name)
    try:
        connection = display.Display(name)
        finished, _ = one_start(connection, env, keys, None)
        times = [one_start(connection, env, keys, finished) for _ in range(STARTS)]
        connection.close()
    finally:
        stop_xvfb(server)
    print("ESC to the finished graph (%s) in the window, %d starts on Xvfb:" % (GRAPH, STARTS))
    print("median %.1f ms, fastest %.1f ms, slowest %.1f ms"
          % (statistics.median(times), min(times), max(times)))


if __name__ == "__main__":
    main()
