#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A lesson the window cannot open, as a double click gives it: malformed,
too large, a FIFO (which must not hang it), a folder, a device, missing.
Each is refused with one line on standard error and a message box that this
test finds, reads the title of and dismisses with RETURN; then the program
ends with status 2 and no window of its own ever opened. With a folder
argument after the program a picture of the first box is kept there."""
import os
import subprocess
import sys
import tempfile
import time

from xvfb_window import checker, own_home, start_program, start_xvfb, stop_xvfb, what_was_seen, xdotool

WINDOW_BINARY = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release/zylometra")
KEEP_DIR = sys.argv[2] if len(sys.argv) > 2 else None
ENV = dict(os.environ)
check = checker("message box test")
BOX_TITLE = "ZYLOMETRA - lesson not opened"


def windows_named(title):
    """The windows of the server with exactly this title (xwininfo reads the UTF-8 titles the box has)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=ENV, capture_output=True, text=True).stdout
    return [line.split()[0] for line in tree.splitlines() if '"%s"' % title in line]


def find_box(program, seconds=30):
    """The message box, once it is mapped; None when the program ends first or none shows in time."""
    deadline = time.time() + seconds
    while time.time() < deadline and program.poll() is None:
        found = [w for w in windows_named(BOX_TITLE)
                 if "Map State: IsViewable" in subprocess.run(["xwininfo", "-id", w], env=ENV, capture_output=True,
                                                               text=True).stdout]
        if found:
            return found[0]
        time.sleep(0.1)
    return None


def refused_case(path, reason, picture=None):
    started = time.time()
    program = start_program([WINDOW_BINARY, path], ENV)
    try:
        box = find_box(program)
        check(box is not None, "%s: a message box appears (after %.1f s)%s"
              % (path, time.time() - started, "" if box else what_was_seen(program, ENV["DISPLAY"])))
        check(not windows_named("ZYLOMETRA"), "%s: the program's own window never opened" % path)
        if picture:
            time.sleep(0.5)
            subprocess.run(["import", "-window", box, picture], env=ENV, check=True)
        xdotool(ENV, "key", "--window", box, "Return")
        status = program.wait(timeout=30)
        program.log.seek(0)
        lines = program.log.read().decode(errors="replace").splitlines()
        check(status == 2 and len(lines) == 1 and lines[0].startswith("zylometra: ") and reason in lines[0],
              "%s: RETURN dismisses the box and the program ends with status 2 and the line: %s (status %d)"
              % (path, lines, status))
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    server, ENV["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as work:
            own_home(ENV, work)
            malformed = os.path.join(work, "malformed.keys")
            with open(malformed, "w") as f:
                f.write("ab<ret><down>sin x<frobnicate>")
            large = os.path.join(work, "large.keys")
            with open(large, "wb") as f:
                f.write(b"x" * (16 * 1024 * 1024 + 1))
            fifo = os.path.join(work, "pipe.keys")
            os.mkfifo(fifo)
            picture = os.path.join(KEEP_DIR, "lesson-not-opened.png") if KEEP_DIR else None
            if KEEP_DIR:
                os.makedirs(KEEP_DIR, exist_ok=True)
            refused_case(malformed, "malformed script (%s), line 1, column 19" % malformed, picture)
            refused_case(large, "larger than 16 MiB")
            refused_case(fifo, "is a FIFO")
            refused_case(work, "is a folder")
            refused_case("/dev/zero", "is a device")
            refused_case(os.path.join(work, "missing.keys"), "No such file or directory")
    finally:
        stop_xvfb(server)


if __name__ == "__main__":
    main()
