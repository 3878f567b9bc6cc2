#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Lessons in the real zylometra window under Xvfb: F2 saves the set-up (the
file zylometra-snap --setup-out writes for the same keys, named like the
screenshots, said in the title), `zylometra FILE` and `zylometra --keys`
open with it typed ahead and the keyboard taking over, and a script that
cannot be read is refused before any window opens."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from xvfb_window import checker, find_window, keys, own_home, start_xvfb, stop, stop_xvfb, wait_for_title

WINDOW_BINARY = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra")
SNAP_BINARY = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/release/zylometra-snap")
KEEP_DIR = os.environ.get("ZYLOMETRA_LESSON_KEEP")  # where to leave the lesson and its pictures to look at
ENV = dict(os.environ)
check = checker("lesson test")

# A rectangular graph of sin x on -3..3 in "cga hi", the last value still being typed when F2 comes.
LESSON_KEYS = ["a", "b", "Return", "Down", "s", "i", "n", "space", "x", "Down", "Down", "Return", "Return",
               "Down", "minus", "3", "Down", "3"]
LESSON_SCRIPT = "ab<ret><down>sin x<down><down><ret><ret><down>-3<down>3"


def snap(folder, *args):
    """zylometra-snap's picture as F12 saves it: the display as the window shows it."""
    subprocess.run([SNAP_BINARY, "--out", folder, "--png", "shown", *args], check=True, capture_output=True)
    return open(os.path.join(folder, "final.png"), "rb").read()


def newest(folder, pattern):
    found = sorted(glob.glob(os.path.join(folder, pattern)), key=os.path.getmtime)
    return found[-1] if found else None


def keep(path):
    if KEEP_DIR:
        os.makedirs(KEEP_DIR, exist_ok=True)
        shutil.copy(path, KEEP_DIR)


def save_case(work):
    """F2 while the last value is still being typed."""
    program = subprocess.Popen([WINDOW_BINARY], env=ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        time.sleep(0.5)
        keys(ENV, window, *LESSON_KEYS)
        time.sleep(0.5)
        keys(ENV, window, "F2")
        shown = wait_for_title(ENV, window, lambda t: t.startswith("ZYLOMETRA - set-up saved as "), 1.0)
        check(shown.startswith("ZYLOMETRA - set-up saved as " + work + "/zylometra-") and shown.endswith(".keys"),
              "the title names the set-up file: " + shown)
        lesson = newest(work, "zylometra-*.keys")
        check(lesson is not None and os.path.basename(lesson) == shown.rsplit("/", 1)[1],
              "the file is in the documents folder, here the home folder")
        setup_out = os.path.join(work, "snap.keys")
        snap(os.path.join(work, "snap-save"), "--setup-out", setup_out, "--keys", LESSON_SCRIPT)
        check(open(lesson).read() == open(setup_out).read(),
              "it is the set-up zylometra-snap --setup-out writes, the value being typed included")
        check(program.poll() is None, "F2 did not reach the program")
        keep(lesson)
        return lesson
    finally:
        stop(program)


def reopen_case(work, lesson):
    """zylometra FILE: the form as the lesson left it, then the keyboard draws the graph."""
    program = subprocess.Popen([WINDOW_BINARY, lesson], env=ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        time.sleep(1.0)
        keys(ENV, window, "F12")
        time.sleep(0.5)
        form_shot = newest(work, "zylometra-*.png")
        check(form_shot is not None, "F12 on the reopened lesson saved a screenshot")
        check(open(form_shot, "rb").read() == snap(os.path.join(work, "snap-form"), lesson),
              "the reopened lesson shows the form zylometra-snap shows for the file")
        keep(form_shot)
        keys(ENV, window, "Escape")
        time.sleep(1.0)
        keys(ENV, window, "F12")
        time.sleep(0.5)
        graph_shot = newest(work, "zylometra-*.png")
        script = open(lesson).read()
        check(graph_shot != form_shot and
              open(graph_shot, "rb").read() == snap(os.path.join(work, "snap-graph"), "--keys", script + "<esc>"),
              "after the lesson the keyboard takes over: ESC draws its graph")
        keep(graph_shot)
    finally:
        stop(program)


def keys_case(work):
    """zylometra --keys: <snap NAME> does nothing, the keys are typed ahead."""
    script = "ab<snap help><ret><down>x sqr"
    program = subprocess.Popen([WINDOW_BINARY, "--keys", script], env=ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        time.sleep(1.0)
        keys(ENV, window, "Down", "F12")
        time.sleep(0.5)
        shot = newest(work, "zylometra-*.png")
        check(open(shot, "rb").read() == snap(os.path.join(work, "snap-keys"), "--keys", script + "<down>"),
              "--keys types the script ahead and the keyboard follows it")
        check(not os.path.exists(os.path.join(work, "help.png")), "<snap help> wrote nothing")
    finally:
        stop(program)


def refused_case(work):
    """Scripts that cannot be read: status 2, one line, no window (no display is even needed)."""
    env = dict(ENV)
    env.pop("DISPLAY", None)
    for args in (["--keys", "ab<foo>"], [os.path.join(work, "no-such.keys")], [work], ["--keys"], ["a", "b"]):
        done = subprocess.run([WINDOW_BINARY, *args], env=env, capture_output=True, text=True, timeout=10)
        lines = done.stderr.splitlines()
        check(done.returncode == 2 and len(lines) == 1 and lines[0].startswith("zylometra: "),
              "%s is refused before the window opens: %s" % (args, lines))


def main():
    server, ENV["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as work:
            own_home(ENV, work)
            lesson = save_case(work)
            reopen_case(work, lesson)
            keys_case(work)
            refused_case(work)
    finally:
        stop_xvfb(server)


if __name__ == "__main__":
    main()
