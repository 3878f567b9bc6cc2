#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The picture keys in the real zylometra window under Xvfb: F12 saves the
picture as shown, Shift+F12 the same as SVG, Ctrl+F12 both for print; the
files, their folder, their pictures (the files zylometra-snap writes for the
same keys with --png shown, --svg and --print), the title that says what was
saved for two seconds, and the keys kept from the program. With a folder
argument after the two programs the pictures are kept there to be looked at."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from xvfb_window import checker, find_window, keys, start_xvfb, stop, stop_xvfb, wait_for_title

WINDOW_BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra"
SNAP_BINARY = sys.argv[2] if len(sys.argv) > 2 else "build/release/zylometra-snap"
KEEP_DIR = sys.argv[3] if len(sys.argv) > 3 else None
ENV = dict(os.environ)
check = checker("screenshot test")
ENV.pop("XDG_PICTURES_DIR", None)

# A rectangular graph of sin x on -3..3, typed after the welcome and help keys.
PLOT_KEYS = ["a", "b", "Return", "Down", "s", "i", "n", "space", "x", "Down", "Down", "Down",
             "minus", "3", "Down", "3", "Escape"]
PLOT_SCRIPT = "ab<ret><down>sin x<down><down><down>-3<down>3<esc>"


def snap_picture(script, folder, *options, kind="png"):
    subprocess.run([SNAP_BINARY, "--out", folder, "--png", "shown", *options, "--keys", script], check=True,
                   capture_output=True)
    return open(os.path.join(folder, "final." + kind), "rb").read()


def shots_in(folder, pattern="zylometra-*.png"):
    return sorted(glob.glob(os.path.join(folder, pattern)))


def keep(paths):
    if KEEP_DIR:
        os.makedirs(KEEP_DIR, exist_ok=True)
        for path in paths:
            shutil.copy(path, KEEP_DIR)


def plot_case(work):
    """F12 on a plot waiting for its key: two shots, the plot stays."""
    start_dir = os.path.join(work, "started-here")
    os.makedirs(start_dir)
    program = subprocess.Popen([os.path.abspath(WINDOW_BINARY)], env=ENV, cwd=start_dir)
    try:
        window = find_window(ENV, program, "screenshot test")
        time.sleep(0.5)
        keys(ENV, window, *PLOT_KEYS)
        time.sleep(1.0)
        pressed = time.time()
        keys(ENV, window, "F12")
        shown = wait_for_title(ENV, window, lambda t: t.startswith("ZYLOMETRA - screenshot saved as "), 1.0)
        check(shown.startswith("ZYLOMETRA - screenshot saved as " + start_dir + "/zylometra-"),
              "the title names the file: " + shown)
        back = wait_for_title(ENV, window, lambda t: t == "ZYLOMETRA", 6.0)
        took = time.time() - pressed
        check(back == "ZYLOMETRA" and 1.9 < took < 5.0, "the title goes back after %.1f s" % took)
        keys(ENV, window, "F12")
        time.sleep(0.5)
        shots = shots_in(start_dir)
        check(len(shots) == 2, "two presses of F12 save two files in the start folder: %s"
              % [os.path.basename(s) for s in shots])
        snapped = snap_picture(PLOT_SCRIPT, os.path.join(work, "snap-plot"))
        first, second = (open(s, "rb").read() for s in shots)
        check(first == snapped, "the screenshot is the picture zylometra-snap writes for the same keys")
        check(second == first, "F12 did not reach the program: the plot still waits for its key")
        keep(shots)

        keys(ENV, window, "shift+F12")
        shown = wait_for_title(ENV, window, lambda t: t.endswith(".svg"), 2.0)
        svgs = shots_in(start_dir, "zylometra-*.svg")
        check(len(svgs) == 1 and shown == "ZYLOMETRA - screenshot saved as " + svgs[0],
              "Shift+F12 saves the SVG beside the PNGs and says so: " + shown)
        check(open(svgs[0], "rb").read() == snap_picture(PLOT_SCRIPT, os.path.join(work, "snap-svg"), "--svg",
                                                         kind="svg"),
              "the SVG is the one zylometra-snap --svg writes")
        keep(svgs)

        keys(ENV, window, "ctrl+F12")
        shown = wait_for_title(ENV, window, lambda t: "print" in t, 2.0)
        printed = shots_in(start_dir, "zylometra-*-print.*")
        check(len(printed) == 2 and shown.startswith("ZYLOMETRA - pictures for print saved as " + printed[0])
              and shown.endswith(" and " + os.path.basename(printed[1])),
              "Ctrl+F12 saves both for print and says so: " + shown)
        snap_print = os.path.join(work, "snap-print")
        snap_picture(PLOT_SCRIPT, snap_print, "--svg", "--print")
        check(open(printed[0], "rb").read() == open(os.path.join(snap_print, "final.png"), "rb").read() and
              open(printed[1], "rb").read() == open(os.path.join(snap_print, "final.svg"), "rb").read(),
              "the print pictures are the ones zylometra-snap --svg --print writes")
        keep(printed)
        check(len(shots_in(start_dir)) == 3 and program.poll() is None,
              "no picture key reached the program, which runs on")
    finally:
        stop(program)


def pictures_dir_case(work):
    """F12 on the welcome screen with XDG_PICTURES_DIR set to a folder not made yet."""
    pictures = os.path.join(work, "Pictures", "maths")
    env = dict(ENV, XDG_PICTURES_DIR=pictures)
    program = subprocess.Popen([os.path.abspath(WINDOW_BINARY)], env=env, cwd=work)
    try:
        window = find_window(ENV, program, "screenshot test")
        time.sleep(0.5)
        keys(ENV, window, "F12")
        time.sleep(0.5)
        shots = shots_in(pictures)
        check(len(shots) == 1 and not shots_in(work), "with XDG_PICTURES_DIR the file goes there")
        check(open(shots[0], "rb").read() == snap_picture("", os.path.join(work, "snap-welcome")),
              "the welcome screen is saved without its blinking cursor, as zylometra-snap saves it")
    finally:
        stop(program)


def main():
    server, ENV["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as work:
            plot_case(work)
            pictures_dir_case(work)
    finally:
        stop_xvfb(server)


if __name__ == "__main__":
    main()
