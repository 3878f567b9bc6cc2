#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real zylometra window under Xvfb, with no window manager, at its edges:
a script to type ahead past 16 MiB (or endless) is refused before any window
opens, a huge size set from outside is held to the screen, a flood of keys
injected at full speed reaches the program as the same keys do through
zylometra-snap, an X server that dies as the program starts ends it at
once with one line, and one that is stopped (it takes connections and never
replies) ends it with one line after the wait for its answer.

    window_edges.py ZYLOMETRA ZYLOMETRA_SNAP"""
import glob
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

from xvfb_window import (checker, find_window, geometry, own_home,
                         start_program, start_xvfb, stop, stop_xvfb, xdotool)

WINDOW_BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra"
SNAP_BINARY = sys.argv[2] if len(sys.argv) > 2 else "build/release/zylometra-snap"
SCREEN = (1280, 1024)
ENV = dict(os.environ)
check = checker("window edge test")

# xdotool key names and the same keys in a script. No RETURN: the flood only
# edits the form, and no ESC: no plot, so the picture depends on the keys alone.
TYPED = {c: c for c in "abcdefghijklmnopqrstuvwxyz0123456789"}
TYPED.update({"space": " ", "minus": "-", "plus": "+", "period": ".", "asterisk": "*", "slash": "/",
              "asciicircum": "^", "parenleft": "(", "parenright": ")", "A": "A", "X": "X"})
NAMED = {"Up": "<up>", "Down": "<down>", "Left": "<left>", "Right": "<right>", "BackSpace": "<bs>",
         "Delete": "<del>", "Insert": "<ins>", "ctrl+v": "<^v>", "ctrl+g": "<^g>", "ctrl+t": "<^t>"}


def window_size(window):
    place = geometry(ENV, window)
    return place["WIDTH"], place["HEIGHT"]


def cpu_ticks(program):
    fields = open("/proc/%d/stat" % program.pid).read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_until_idle(program, seconds=60):
    """Until the program has used no CPU for half a second: every key taken."""
    deadline = time.time() + seconds
    last = -1
    while time.time() < deadline and program.poll() is None:
        now = cpu_ticks(program)
        if now == last:
            return
        last = now
        time.sleep(0.5)


def script_limit_case(work):
    """zylometra FILE types a script ahead: one past 16 MiB, or /dev/zero, is refused at once (without a
    display here: the message box it also shows is window_message_box.py's)."""
    over = os.path.join(work, "over.keys")
    with open(over, "wb") as f:
        f.write(b"x" * (16 * 1024 * 1024 + 1))
    env = dict(ENV)
    env.pop("DISPLAY")
    for script, reason in ((over, "larger than 16 MiB"), ("/dev/zero", "is a device")):
        started = time.time()
        done = subprocess.run([os.path.abspath(WINDOW_BINARY), script], env=env, capture_output=True, text=True,
                              timeout=20)
        lines = done.stderr.splitlines()
        check(done.returncode == 2 and len(lines) == 1 and reason in lines[0],
              "%s is refused with status 2 and one line in %.1f s: %s" % (script, time.time() - started, lines))


def huge_size_case(work):
    """xdotool windowsize 32767 32767: with no window manager nothing else says no."""
    program = start_program([os.path.abspath(WINDOW_BINARY)], ENV, cwd=work)
    try:
        window = find_window(ENV, program, "window edge test")
        time.sleep(0.5)
        xdotool(ENV, "windowsize", window, "32767", "32767")
        time.sleep(1.0)
        wait_until_idle(program)
        check(program.poll() is None, "the program outlives a size of 32767 by 32767")
        width, height = window_size(window)
        check(width <= SCREEN[0] and height <= SCREEN[1],
              "the window is held to the screen: %dx%d on %dx%d" % (width, height, *SCREEN))
        xdotool(ENV, "key", "--window", window, "F12")
        time.sleep(0.5)
        check(len(glob.glob(os.path.join(work, "zylometra-*.png"))) == 1, "and still takes keys")
        xdotool(ENV, "windowsize", window, "800", "600")
        time.sleep(0.5)
        check(window_size(window) == (800, 600), "a size that fits is kept")
    finally:
        stop(program, 10)


def key_flood_case(work):
    """A few thousand random keys at zero delay, sent while the program is
    stopped so that they all wait in its queue at once, as they do behind a
    long drawing: the picture is then the scripted run's of the same keys."""
    rng = random.Random(20261220)
    names = [rng.choice(list(NAMED)) if rng.random() < 0.4 else rng.choice(list(TYPED)) for _ in range(3000)]
    script = "ab" + "".join(NAMED.get(n) or TYPED[n] for n in names)
    shots = os.path.join(work, "flood")
    program = start_program([os.path.abspath(WINDOW_BINARY)], dict(ENV, XDG_PICTURES_DIR=shots), cwd=work)
    try:
        window = find_window(ENV, program, "window edge test")
        time.sleep(0.5)
        xdotool(ENV, "key", "--window", window, "--delay", "30", "a", "b")
        time.sleep(0.5)
        program.send_signal(19)  # SIGSTOP
        xdotool(ENV, "key", "--window", window, "--delay", "0", *names)
        program.send_signal(18)  # SIGCONT
        time.sleep(0.5)
        wait_until_idle(program)
        check(program.poll() is None, "the program takes %d keys sent at zero delay" % len(names))
        xdotool(ENV, "key", "--window", window, "F12")
        time.sleep(0.5)
        pictures = glob.glob(os.path.join(shots, "zylometra-*.png"))
        check(len(pictures) == 1, "the flood's picture is saved")
        snap_dir = os.path.join(work, "flood-snap")
        subprocess.run([SNAP_BINARY, "--out", snap_dir, "--png", "shown", "--keys", script], check=True,
                       capture_output=True)
        same = open(pictures[0], "rb").read() == open(os.path.join(snap_dir, "final.png"), "rb").read()
        check(same, "the window shows what zylometra-snap shows for the same keys: none lost, none added")
    finally:
        stop(program, 10)


def output_once_ended(program, seconds):
    """The lines the program wrote, once it has ended (killed after `seconds`)."""
    try:
        program.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
    program.log.seek(0)
    return program.log.read().decode(errors="replace").splitlines()


def lost_display_case():
    """The X server gone before the program starts (its socket file left
    behind, as after a crash) or killed at points of the program's start-up:
    one line that names the display, status 1, at once; never a program
    waiting invisibly, and never Xlib's report in its own words."""
    for kill_after in (None, 0.0, 0.02, 0.05, 0.1, 0.3, 1.0, 2.0):
        server, name = start_xvfb(SCREEN)
        if kill_after is None:
            server.kill()
            server.wait()
        program = start_program([os.path.abspath(WINDOW_BINARY)], dict(ENV, DISPLAY=name))
        if kill_after is not None:
            time.sleep(kill_after)
            server.kill()
            server.wait()
        killed = time.time()
        lines = output_once_ended(program, 30)
        took = time.time() - killed
        number = name[1:]
        for left_by_kill in ("/tmp/.X11-unix/X" + number, "/tmp/.X%s-lock" % number):
            if os.path.exists(left_by_kill):
                os.remove(left_by_kill)
        when = "before the start" if kill_after is None else "%.2f s into the start" % kill_after
        check(program.returncode == 1 and len(lines) == 1 and lines[0].startswith("zylometra: ")
              and ("DISPLAY=%s " % name) in lines[0] and took < 20,
              "X server killed %s: status %d after %.1f s, %s" % (when, program.returncode, took, lines))


def stopped_display_case():
    """An X server that is stopped: it takes the connection and never replies.
    The program ends with status 1 and one line that names the display, once
    the time it gives a server to answer (5 s) is up; never a start that waits
    forever."""
    server, name = start_xvfb(SCREEN)
    os.kill(server.pid, signal.SIGSTOP)
    try:
        started = time.time()
        program = start_program([os.path.abspath(WINDOW_BINARY)], dict(ENV, DISPLAY=name))
        lines = output_once_ended(program, 60)
        took = time.time() - started
        check(program.returncode == 1 and len(lines) == 1 and
              lines[0].startswith("zylometra: no window: the X server at DISPLAY=%s does not answer" % name) and
              4.5 < took < 30,
              "X server stopped: status %d after %.1f s, %s" % (program.returncode, took, lines))
    finally:
        os.kill(server.pid, signal.SIGCONT)
        stop_xvfb(server)


def main():
    server, ENV["DISPLAY"] = start_xvfb(SCREEN)
    try:
        with tempfile.TemporaryDirectory() as work:
            own_home(ENV, work)
            script_limit_case(work)
            huge_size_case(work)
            key_flood_case(work)
    finally:
        stop_xvfb(server)
    lost_display_case()
    stopped_display_case()


if __name__ == "__main__":
    main()
