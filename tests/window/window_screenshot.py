#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The picture keys in the real zylometra window under Xvfb: F12 saves the
picture as shown, Shift+F12 the same as SVG, Ctrl+F12 both for print; the
files, their folders (the desktop's pictures folder, F2's lessons in its
documents folder, as user-dirs.dirs or the variables name them), their
pictures (the files zylometra-snap writes for the same keys with --png shown,
--svg and --print), the title that says what was saved long enough to read
it, or why nothing was until the next key, and the keys kept from the
program. With a folder argument after the two programs the pictures are kept
there to be looked at."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from xvfb_window import (checker, find_window, keys, own_home, start_program,
                         start_xvfb, stop, stop_xvfb, title, wait_for_title)

WINDOW_BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra"
SNAP_BINARY = sys.argv[2] if len(sys.argv) > 2 else "build/release/zylometra-snap"
KEEP_DIR = sys.argv[3] if len(sys.argv) > 3 else None
ICON_64 = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "share", "icons", "hicolor", "64x64",
                       "apps", "zylometra.png")
ENV = dict(os.environ)
check = checker("screenshot test")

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


def title_seconds(shown):
    """How long the window shows a saved file's title: long enough to read it."""
    return min(max(1.5 + 0.04 * len(shown), 3.0), 10.0)


def plot_case(work):
    """F12 on a plot waiting for its key, with a user-dirs.dirs naming the pictures and documents folders
    as xdg-user-dirs writes it: two shots there, the plot stays; F2 saves the lesson in the documents
    folder; nothing goes to the folder the program was started from."""
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, ".config"))
    with open(os.path.join(home, ".config", "user-dirs.dirs"), "w") as user_dirs:
        user_dirs.write('# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Desktop"\n'
                        'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\nXDG_PICTURES_DIR="$HOME/Bilder"\n')
    start_dir = os.path.join(work, "started-here")
    os.makedirs(start_dir)
    pictures = os.path.join(home, "Bilder")
    env = dict(ENV)
    own_home(env, home)
    program = start_program([os.path.abspath(WINDOW_BINARY)], env, cwd=start_dir)
    try:
        window = find_window(ENV, program, "screenshot test")
        time.sleep(0.5)
        keys(ENV, window, *PLOT_KEYS)
        time.sleep(1.0)
        pressed = time.time()
        keys(ENV, window, "F12")
        shown = wait_for_title(ENV, window, lambda t: t.startswith("ZYLOMETRA - screenshot saved as "), 1.0)
        check(shown.startswith("ZYLOMETRA - screenshot saved as " + pictures + "/zylometra-") and
              shown.endswith(".png"), "the title names the file with its whole path: " + shown)
        back = wait_for_title(ENV, window, lambda t: t == "ZYLOMETRA", 15.0)
        took = time.time() - pressed
        wanted = title_seconds(shown)
        check(back == "ZYLOMETRA" and wanted - 0.1 < took < wanted + 3.0,
              "the title goes back after %.1f s, time to read its %d characters" % (took, len(shown)))
        keys(ENV, window, "F12")
        time.sleep(0.5)
        shots = shots_in(pictures)
        check(len(shots) == 2 and not os.listdir(start_dir),
              "two presses of F12 save two files in the pictures folder of user-dirs.dirs, none where it started: "
              "%s" % [os.path.basename(s) for s in shots])
        snapped = snap_picture(PLOT_SCRIPT, os.path.join(work, "snap-plot"))
        first, second = (open(s, "rb").read() for s in shots)
        check(first == snapped, "the screenshot is the picture zylometra-snap writes for the same keys")
        check(second == first, "F12 did not reach the program: the plot still waits for its key")
        keep(shots)

        keys(ENV, window, "shift+F12")
        shown = wait_for_title(ENV, window, lambda t: t.endswith(".svg"), 2.0)
        svgs = shots_in(pictures, "zylometra-*.svg")
        check(len(svgs) == 1 and shown == "ZYLOMETRA - screenshot saved as " + svgs[0],
              "Shift+F12 saves the SVG beside the PNGs and says so: " + shown)
        check(open(svgs[0], "rb").read() == snap_picture(PLOT_SCRIPT, os.path.join(work, "snap-svg"), "--svg",
                                                         kind="svg"),
              "the SVG is the one zylometra-snap --svg writes")
        keep(svgs)

        keys(ENV, window, "ctrl+F12")
        shown = wait_for_title(ENV, window, lambda t: "print" in t, 2.0)
        printed = shots_in(pictures, "zylometra-*-print.*")
        check(len(printed) == 2 and shown.startswith("ZYLOMETRA - pictures for print saved as " + printed[0])
              and shown.endswith(" and " + os.path.basename(printed[1])),
              "Ctrl+F12 saves both for print and says so: " + shown)
        snap_print = os.path.join(work, "snap-print")
        snap_picture(PLOT_SCRIPT, snap_print, "--svg", "--print")
        check(open(printed[0], "rb").read() == open(os.path.join(snap_print, "final.png"), "rb").read() and
              open(printed[1], "rb").read() == open(os.path.join(snap_print, "final.svg"), "rb").read(),
              "the print pictures are the ones zylometra-snap --svg --print writes")
        keep(printed)
        check(len(shots_in(pictures)) == 3 and program.poll() is None,
              "no picture key reached the program, which runs on")

        keys(ENV, window, "F2")
        shown = wait_for_title(ENV, window, lambda t: t.startswith("ZYLOMETRA - lesson saved as "), 2.0)
        lessons = glob.glob(os.path.join(home, "Dokumente", "zylometra-*.keys"))
        check(len(lessons) == 1 and shown == "ZYLOMETRA - lesson saved as " + lessons[0],
              "F2 saves the lesson in the documents folder of user-dirs.dirs and names it: " + shown)
        written = sorted(os.listdir(home))
        state = os.path.join(home, ".local", "state", "zylometra")
        check(written in ([".config", "Bilder", "Dokumente"], [".config", ".local", "Bilder", "Dokumente"]) and
              (not os.path.exists(state) or os.listdir(state) == ["last-lesson.keys"]) and not os.listdir(start_dir),
              "nothing else was written but the lesson so far in the state folder: %s" % written)
    finally:
        stop(program)


def pictures_dir_case(work):
    """F12 on the welcome screen with XDG_PICTURES_DIR set to a folder not made yet: the variable wins."""
    pictures = os.path.join(work, "Pictures", "maths")
    env = dict(ENV)
    own_home(env, os.path.join(work, "home-with-variable"))
    env["XDG_PICTURES_DIR"] = pictures
    program = start_program([os.path.abspath(WINDOW_BINARY)], env, cwd=work)
    try:
        window = find_window(ENV, program, "screenshot test")
        time.sleep(0.5)
        keys(ENV, window, "F12")
        time.sleep(0.5)
        shots = shots_in(pictures)
        check(len(shots) == 1 and not shots_in(work) and not os.path.exists(env["HOME"]),
              "with XDG_PICTURES_DIR the file goes there")
        check(open(shots[0], "rb").read() == snap_picture("", os.path.join(work, "snap-welcome")),
              "the welcome screen is saved without its blinking cursor, as zylometra-snap saves it")
    finally:
        stop(program)


def window_icon_case(work):
    """The window shows the desktop icon of 64 pixels as its own (_NET_WM_ICON), every pixel of it."""
    env = dict(ENV)
    own_home(env, os.path.join(work, "home-icon"))
    program = subprocess.Popen([os.path.abspath(WINDOW_BINARY)], env=env, cwd=work)
    try:
        window = find_window(ENV, program, "screenshot test")
        time.sleep(0.5)
        shown = subprocess.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+",
                                "_NET_WM_ICON"], env=ENV, capture_output=True, text=True).stdout
        values = [int(v) for v in shown.split("=", 1)[1].split(",")] if "=" in shown else []
        check(values[:2] == [64, 64] and len(values) == 2 + 64 * 64,
              "the window has an icon of 64 by 64 pixels: %s" % shown[:60])
        rgba = subprocess.run(["convert", ICON_64, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
        wanted = [(rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]
                  for i in range(0, len(rgba), 4)]
        check(values[2:] == wanted, "and it is the desktop icon of that size, with its transparent corners")
    finally:
        stop(program)


def unwritable_case(work):
    """A pictures folder that cannot be made (below a file; root can write anywhere else): the title says
    why, with the folder, and keeps saying it until the next key."""
    blocker = os.path.join(work, "a-file")
    open(blocker, "w").close()
    env = dict(ENV)
    own_home(env, os.path.join(work, "home-unwritable"))
    env["XDG_PICTURES_DIR"] = os.path.join(blocker, "pictures")
    program = start_program([os.path.abspath(WINDOW_BINARY)], env, cwd=work)
    try:
        window = find_window(ENV, program, "screenshot test")
        time.sleep(0.5)
        keys(ENV, window, "F12")
        wanted = ("ZYLOMETRA - screenshot not saved: cannot make the folder " + env["XDG_PICTURES_DIR"] +
                  ": Not a directory")
        shown = wait_for_title(ENV, window, lambda t: t != "ZYLOMETRA", 2.0)
        check(shown == wanted, "the title says why nothing was saved: " + shown)
        time.sleep(title_seconds(shown) + 2.0)
        check(title(ENV, window) == wanted, "and still says so after %.0f s" % (title_seconds(shown) + 2.0))
        keys(ENV, window, "a")
        back = wait_for_title(ENV, window, lambda t: t == "ZYLOMETRA", 2.0)
        check(back == "ZYLOMETRA", "until the next key: " + back)
    finally:
        stop(program)


def main():
    server, ENV["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as work:
            plot_case(work)
            pictures_dir_case(work)
            unwritable_case(work)
            window_icon_case(work)
    finally:
        stop_xvfb(server)


if __name__ == "__main__":
    main()
