# SPDX-License-Identifier: MIT
"""What the window tests and the window benchmarks all do to the zylometra
window from outside: a private Xvfb server, finding the program's window,
sending it keys and reading its title. Each caller keeps its own `env`, the
environment with DISPLAY naming the server."""
import os
import subprocess
import sys
import time


def checker(who):
    """check(condition, message): prints "ok:" and the message, or ends the test with it, `who` first."""
    def check(condition, message):
        if not condition:
            sys.exit(who + ": " + message)
        print("ok:", message)
    return check


def start_xvfb(screen=(1280, 1024)):
    """A private Xvfb server and its display name. Xvfb chooses the display
    number itself, so a stale server can never answer."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % screen,
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    return server, ":" + os.read(read_end, 64).decode().strip()


def stop_xvfb(server):
    server.terminate()
    server.wait()


def stop(program, seconds=5):
    program.terminate()
    program.wait(timeout=seconds)


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True).stdout


def find_window(env, program, who, seconds=30):
    """The program's ZYLOMETRA window, as xdotool names it; `who` starts the message when none appears.
    A loaded CI machine can take several seconds to start the program and its desktop libraries."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--pid", str(program.pid), "--name", "^ZYLOMETRA"], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        if program.poll() is not None:
            sys.exit("%s: the program ended with status %d before a ZYLOMETRA window appeared"
                     % (who, program.returncode))
        time.sleep(0.1)
    sys.exit("%s: no ZYLOMETRA window appeared in %d s" % (who, seconds))


def keys(env, window, *names):
    """One key at a time, each given time to be taken, as a person types."""
    for name in names:
        xdotool(env, "key", "--window", str(window), "--delay", "30", name)
        time.sleep(0.08)


def geometry(env, window):
    """xdotool's X, Y, WIDTH and HEIGHT of the window, as numbers."""
    fields = dict(line.split("=", 1) for line in xdotool(env, "getwindowgeometry", "--shell", str(window)).split())
    return {name: int(value) for name, value in fields.items() if name in ("X", "Y", "WIDTH", "HEIGHT")}


def title(env, window):
    return xdotool(env, "getwindowname", window).strip()


def wait_for_title(env, window, wanted, seconds):
    """The title once wanted(title) holds, or as it is when the seconds are up."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        now = title(env, window)
        if wanted(now):
            return now
        time.sleep(0.05)
    return title(env, window)


def window_of(connection, pid):
    """The top-level window whose _NET_WM_PID is pid, or None (through an Xlib connection)."""
    from Xlib import X  # only the callers that hold a connection need Xlib
    from Xlib.error import XError
    pid_atom = connection.intern_atom("_NET_WM_PID")
    for window in connection.screen().root.query_tree().children:
        try:
            prop = window.get_full_property(pid_atom, X.AnyPropertyType)
        except XError:
            continue
        if prop and prop.value and prop.value[0] == pid:
            return window
    return None


def own_home(env, home):
    """Makes `home` the home folder of the programs `env` starts, with no user-dirs.dirs and no XDG folder
    variables, so that the window saves its files there and nowhere in the tester's own home."""
    env["HOME"] = home
    for name in ("XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "XDG_DOCUMENTS_DIR"):
        env.pop(name, None)
