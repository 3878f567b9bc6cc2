#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Lessons in the real zylometra window under Xvfb: F2 saves the lesson so
far (the file zylometra-snap --lesson-out writes for the same keys), `zylometra
FILE` opens it at its first step and Page Down and Page Up step it as
zylometra-snap --open does, closing the window keeps the lesson for `zylometra
--resume`, a key of the user's own stops a lesson being typed ahead, a lesson
cut short opens nothing of it, and a script that cannot be read is refused
before any window opens."""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from xvfb_window import (checker, close_window, find_window, keys, own_home, start_program, start_xvfb,
                         stop, stop_xvfb, wait_for_title, what_was_seen)

WINDOW_BINARY = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra")
SNAP_BINARY = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/release/zylometra-snap")
KEEP_DIR = os.environ.get("ZYLOMETRA_LESSON_KEEP")  # where to leave the lesson and its pictures to look at
ENV = dict(os.environ)
check = checker("lesson test")

# Two curves over each other, typed ahead; then, typed on the keyboard, a new graph: the surface.
FIRST_TWO = ("ab<ret><down>sin x<down><down><down>-3.2<down>3.2<down>-2<down>2<down>2<esc>"
             "a<up><up><up><up><ret><down><down><down><down><down>cos x<esc>")
SURFACE_KEYS = (["a"] + ["Up"] * 4 + ["Return"] + ["Down"] * 4 + ["Return"] * 3 +
                ["Down", "s", "i", "n", "space", "x", "asterisk", "c", "o", "s", "space", "y"] + ["Down"] * 5 +
                ["Return"] + ["Down"] * 7 + ["minus", "1", "Down", "1", "Escape", "a"])
SURFACE_SCRIPT = ("a<up><up><up><up><ret><down><down><down><down><ret><ret><ret><down>sin x*cos y"
                  "<down><down><down><down><down><ret><down><down><down><down><down><down><down>-1<down>1<esc>a")
STEPS_SCRIPT = "<snap s1><pgdn><snap s2><pgdn><snap s3><pgup><snap b2><pgdn><snap f3>"


def snap(folder, *args):
    """zylometra-snap's pictures as F12 saves them: the display as the window shows it."""
    subprocess.run([SNAP_BINARY, "--out", folder, "--png", "shown", *args], check=True, capture_output=True)
    return lambda name: open(os.path.join(folder, name + ".png"), "rb").read()


def newest(folder, pattern):
    found = sorted(glob.glob(os.path.join(folder, pattern)), key=os.path.getmtime)
    return found[-1] if found else None


def keep(path, name=None):
    if KEEP_DIR:
        os.makedirs(KEEP_DIR, exist_ok=True)
        shutil.copy(path, os.path.join(KEEP_DIR, name) if name else KEEP_DIR)


def screenshot(work, window):
    """F12, and the picture it saved."""
    before = newest(work, "zylometra-*.png")
    keys(ENV, window, "F12")
    deadline = time.time() + 10
    while time.time() < deadline:
        shot = newest(work, "zylometra-*.png")
        if shot and shot != before:
            time.sleep(0.2)
            return open(shot, "rb").read()
        time.sleep(0.05)
    check(False, "F12 saved a screenshot")
    return b""


def settled(window, wanted):
    """Waits for the title, then for the step's keys to be typed."""
    shown = wait_for_title(ENV, window, lambda t: t == wanted, 10.0)
    check(shown == wanted, "the title says %r: %r" % (wanted, shown))
    time.sleep(2.0)


def wait_for_end(program, what, seconds=30):
    """The program's status once it ends; the test ends saying what was seen when it does not."""
    try:
        return program.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        sys.exit("lesson test: the program did not end in %d s after %s%s"
                 % (seconds, what, what_was_seen(program, ENV["DISPLAY"])))


def save_case(work):
    """Three graphs, the last typed on the keyboard; F2 saves them as a lesson of three steps."""
    program = start_program([WINDOW_BINARY, "--keys", FIRST_TWO], ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        time.sleep(1.5)
        keys(ENV, window, *SURFACE_KEYS)
        time.sleep(1.5)
        keys(ENV, window, "F2")
        shown = wait_for_title(ENV, window, lambda t: t.startswith("ZYLOMETRA - lesson saved as "), 5.0)
        check(shown.startswith("ZYLOMETRA - lesson saved as " + work + "/zylometra-") and shown.endswith(".keys"),
              "the title names the lesson file: " + shown)
        lesson = newest(work, "zylometra-*.keys")
        check(lesson is not None and os.path.basename(lesson) == shown.rsplit("/", 1)[1],
              "the file is in the documents folder, here the home folder")
        lesson_out = os.path.join(work, "snap.keys")
        snap(os.path.join(work, "snap-save"), "--lesson-out", lesson_out, "--keys", FIRST_TWO + SURFACE_SCRIPT)
        check(open(lesson).read() == open(lesson_out).read(),
              "it is the lesson zylometra-snap --lesson-out writes: %r" % open(lesson).read())
        check(open(lesson).read().count("<step>") == 3, "three steps")
        check(program.poll() is None, "F2 did not reach the program")
        keep(lesson, "lesson.keys")
        return lesson
    finally:
        stop(program)


def step_case(work, lesson):
    """zylometra FILE: step 1, then Page Down and Page Up; each picture is zylometra-snap --open's."""
    expected = snap(os.path.join(work, "snap-steps"), "--open", lesson, "--keys", STEPS_SCRIPT)
    program = start_program([WINDOW_BINARY, lesson], ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        for key, wanted, picture in ((None, "step 1 of 3", "s1"), ("Next", "step 2 of 3", "s2"),
                                     ("Next", "step 3 of 3", "s3"), ("Prior", "step 2 of 3", "b2"),
                                     ("Next", "step 3 of 3", "f3")):
            if key:
                keys(ENV, window, key)
            settled(window, "ZYLOMETRA - " + wanted)
            shot = screenshot(work, window)
            check(shot == expected(picture), "%s after %s shows zylometra-snap's picture %s" % (wanted, key, picture))
            if KEEP_DIR and picture.startswith("s"):
                with open(os.path.join(KEEP_DIR, "window-step-%s.png" % picture[1]), "wb") as out:
                    out.write(shot)
        close_window(ENV, window)
        wait_for_end(program, "its window was closed")
        check(program.returncode == 0, "closing the window ends the program with 0: %d%s"
              % (program.returncode, what_was_seen(program, ENV["DISPLAY"])))
        kept = os.path.join(ENV["XDG_STATE_HOME"], "zylometra", "last-lesson.keys")
        check(os.path.exists(kept) and open(kept).read() == open(lesson).read(),
              "closing the window kept the lesson in the state folder")
        return expected
    finally:
        if program.poll() is None:
            stop(program)


def resume_case(work, expected):
    """zylometra --resume: the kept lesson at its last step; SIGTERM keeps it too."""
    program = start_program([WINDOW_BINARY, "--resume"], ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        settled(window, "ZYLOMETRA - step 3 of 3")
        check(screenshot(work, window) == expected("s3"), "--resume brings back the lesson at its last step")
        keys(ENV, window, "Prior")
        settled(window, "ZYLOMETRA - step 2 of 3")
        check(screenshot(work, window) == expected("s2"), "and steps back from there")
        program.send_signal(signal.SIGTERM)
        wait_for_end(program, "SIGTERM")
        kept = open(os.path.join(ENV["XDG_STATE_HOME"], "zylometra", "last-lesson.keys")).read()
        check(kept.count("<step>") == 2 and kept.endswith("<end>\n"), "SIGTERM kept the lesson so far: %r" % kept)
    finally:
        if program.poll() is None:
            stop(program)


def stop_typing_case(work):
    """A key of the user's own stops a long lesson being typed ahead at once."""
    long_lesson = os.path.join(work, "long.keys")
    with open(long_lesson, "w") as out:
        out.write("ab<ret><down>" + "x" * 300000)
    program = start_program([WINDOW_BINARY, long_lesson], ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        keys(ENV, window, "Escape")
        shown = wait_for_title(ENV, window, lambda t: t == "ZYLOMETRA - lesson stopped", 5.0)
        check(shown == "ZYLOMETRA - lesson stopped", "the title says the lesson stopped: %r" % shown)
    finally:
        stop(program)


def windows_named(title):
    """The mapped windows of the server with exactly this title."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=ENV, capture_output=True, text=True).stdout
    return [line.split()[0] for line in tree.splitlines() if '"%s"' % title in line and
            "IsViewable" in subprocess.run(["xwininfo", "-id", line.split()[0]], env=ENV, capture_output=True,
                                           text=True).stdout]


def cut_short_case(work, lesson):
    """A lesson cut short: said in a message box, on standard error and in the title; nothing of it typed."""
    cut = os.path.join(work, "cut.keys")
    with open(cut, "w") as out:
        out.write(open(lesson).read()[:20])
    program = subprocess.Popen([WINDOW_BINARY, cut], env=ENV, cwd=work, stderr=subprocess.PIPE, text=True)
    try:
        deadline = time.time() + 30
        boxes = []
        while not boxes and time.time() < deadline and program.poll() is None:
            boxes = windows_named("ZYLOMETRA - lesson not opened")
            time.sleep(0.1)
        check(len(boxes) == 1, "a message box says the lesson is not opened")
        if boxes:
            subprocess.run(["xdotool", "key", "--window", boxes[0], "Return"], env=ENV, check=True)
        deadline = time.time() + 30
        window = None
        while window is None and time.time() < deadline and program.poll() is None:
            found = subprocess.run(["xdotool", "search", "--pid", str(program.pid), "--name", "incomplete"], env=ENV,
                                   capture_output=True, text=True).stdout.split()
            window = found[0] if found else None
            time.sleep(0.1)
        check(window is not None, "then the window opens, its title saying the lesson is incomplete")
        if window:
            time.sleep(0.5)
            fresh = snap(os.path.join(work, "snap-fresh"), "--keys", "")
            check(screenshot(work, window) == fresh("final"), "nothing of it was typed: the welcome screen shows")
    finally:
        stop(program)
    check("incomplete" in program.stderr.read(), "standard error says it is incomplete")


def keys_case(work):
    """zylometra --keys: <snap NAME> does nothing, the keys are typed ahead."""
    script = "ab<snap help><ret><down>x sqr"
    program = start_program([WINDOW_BINARY, "--keys", script], ENV, cwd=work)
    try:
        window = find_window(ENV, program, "lesson test")
        time.sleep(1.0)
        keys(ENV, window, "Down", "F12")
        time.sleep(0.5)
        shot = newest(work, "zylometra-*.png")
        check(open(shot, "rb").read() == snap(os.path.join(work, "snap-keys"), "--keys", script + "<down>")("final"),
              "--keys types the script ahead and the keyboard follows it")
        check(not os.path.exists(os.path.join(work, "help.png")), "<snap help> wrote nothing")
    finally:
        stop(program)


def refused_case(work):
    """Scripts that cannot be read: status 2, one line, no window (no display is even needed)."""
    env = dict(ENV)
    env.pop("DISPLAY", None)
    for args in (["--keys", "ab<foo>"], [os.path.join(work, "no-such.keys")], [work], ["--keys"], ["a", "b"],
                 ["--resume", "a"]):
        done = subprocess.run([WINDOW_BINARY, *args], env=env, capture_output=True, text=True, timeout=10)
        lines = done.stderr.splitlines()
        check(done.returncode == 2 and len(lines) == 1 and lines[0].startswith("zylometra: "),
              "%s is refused before the window opens: %s" % (args, lines))


def main():
    server, ENV["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as work:
            own_home(ENV, work)
            ENV["XDG_STATE_HOME"] = os.path.join(work, "state")
            lesson = save_case(work)
            expected = step_case(work, lesson)
            resume_case(work, expected)
            stop_typing_case(work)
            cut_short_case(work, lesson)
            keys_case(work)
            refused_case(work)
    finally:
        stop_xvfb(server)


if __name__ == "__main__":
    main()
