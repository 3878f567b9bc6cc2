# SPDX-License-Identifier: MIT
"""What the window tests and the window benchmarks all do to the zylometra
window from outside: a private Xvfb server, finding the program's window,
sending it keys and reading its title. Each caller keeps its own `env`, the
environment with DISPLAY naming the server."""
import os
import random
import select
import subprocess
import sys
import tempfile
import time


def checker(who):
    """check(condition, message): prints "ok:" and the message, or ends the test with it, `who` first."""
    def check(condition, message):
        if not condition:
            sys.exit(who + ": " + message)
        print("ok:", message)
    return check


# A loaded CI machine can take many seconds to start a server or the program.
XVFB_START_S = 30
XVFB_TRIES = 5
# Display numbers are drawn at random from here: CI's jobs run in roots of their
# own (each with its own /tmp, so lock files cannot see each other) side by side.
DISPLAY_NUMBERS = range(100, 10000)
LAST_LINES = 8

# The servers started here by display name, so that a failure can tell how its server was.
SERVERS = {}


def abstract_x_socket(number):
    """True when an X server listens on the abstract socket of display `number`
    anywhere in this network namespace. X clients (SDL's, xdotool's) try that
    socket before the socket file, so it would take our clients."""
    wanted = "@/tmp/.X11-unix/X%d" % number
    try:
        with open("/proc/net/unix") as table:
            return any(line.split()[-1:] == [wanted] for line in table)
    except OSError:
        return False


def display_taken(number):
    return (os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number)
            or abstract_x_socket(number))


def free_display_number(chooser):
    while True:
        number = chooser.choice(DISPLAY_NUMBERS)
        if not display_taken(number):
            return number


def last_lines(log):
    """The last lines a process wrote to its log file, as one indented text."""
    log.flush()
    log.seek(0)
    lines = log.read().decode(errors="replace").splitlines()[-LAST_LINES:]
    return "".join("\n    | " + line for line in lines) if lines else " (nothing)"


def process_state(process):
    status = process.poll()
    return "running" if status is None else "ended with status %d" % status


def describe_server(name):
    server = SERVERS.get(name)
    if server is None:
        return "X server %s: not one of this test's" % name
    return "Xvfb %s: %s; its last lines:%s" % (name, process_state(server), last_lines(server.log))


def describe_program(program):
    if getattr(program, "log", None) is None:
        return "the program: %s" % process_state(program)
    return "the program: %s; its output:%s" % (process_state(program), last_lines(program.log))


def what_was_seen(program, display):
    """For a failure message: how the program and the X server of `display` are, with their last lines."""
    return "\n  %s\n  %s" % (describe_program(program), describe_server(display))


def answers(name, screen):
    """True when a client connects to the server as SDL's does (through xcb)
    and finds the screen asked for."""
    try:
        done = subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=name),
                              capture_output=True, text=True, timeout=XVFB_START_S)
    except subprocess.TimeoutExpired:
        return False
    return done.returncode == 0 and done.stdout.split() == [str(screen[0]), str(screen[1])]


def read_line(fd, seconds):
    """The line Xvfb writes to -displayfd once it listens (its display number),
    read to its end so that Xvfb's write of the newline cannot fail; None when
    none came in time, "" when Xvfb ended first."""
    deadline = time.time() + seconds
    told = b""
    while not told.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.time()))
        if not ready:
            return None
        more = os.read(fd, 64)
        if not more:
            break
        told += more
    return told.decode(errors="replace").strip()


def try_xvfb(number, screen):
    """An Xvfb server on display `number`, listening only on its socket file
    (no TCP, no abstract socket shared with other roots), once it is up and
    answering; or None and what was seen. It never resets: an X server resets
    when its last client leaves, and a program started while it does finds
    nothing answering (one start in a few hundred on a loaded machine)."""
    name = ":%d" % number
    log = tempfile.TemporaryFile()
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", name, "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % screen,
                               "-nolisten", "tcp", "-nolisten", "local", "-noreset"], pass_fds=(write_end,),
                              stdout=log, stderr=subprocess.STDOUT)
    os.close(write_end)
    server.log = log
    told = read_line(read_end, XVFB_START_S)
    os.close(read_end)
    if told is None:
        problem = "named no display in %d s" % XVFB_START_S
    elif not told:
        problem = "ended before it named its display"
    elif told != str(number):
        problem = "named display %r, not %d" % (told, number)
    elif abstract_x_socket(number):
        problem = "is shadowed: another X server has the abstract socket of %s" % name
    elif not answers(name, screen):
        problem = "does not answer an X client"
    else:
        SERVERS[name] = server
        return server, None
    stop_xvfb(server)
    return None, "Xvfb %s %s; %s; its last lines:%s" % (name, problem, process_state(server), last_lines(log))


def start_xvfb(screen=(1280, 1024)):
    """A private Xvfb server that is up and answering, and its display name.
    A server that does not come up is stopped and another display tried; the
    test ends, saying what each try saw, when none does."""
    chooser = random.SystemRandom()
    seen = []
    for _ in range(XVFB_TRIES):
        server, problem = try_xvfb(free_display_number(chooser), screen)
        if server is not None:
            return server, server.args[1]
        print("xvfb: " + problem, file=sys.stderr)
        seen.append(problem)
    sys.exit("xvfb: no Xvfb server came up in %d tries:\n%s" % (XVFB_TRIES, "\n".join(seen)))


def stop_xvfb(server):
    server.terminate()
    try:
        server.wait(timeout=XVFB_START_S)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def start_program(command, env, **options):
    """The program, started with its output kept in a file: a failure shows its
    last lines, and stop() passes it on."""
    log = tempfile.TemporaryFile()
    program = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT, **options)
    program.log = log
    return program


def stop(program, seconds=5):
    program.terminate()
    program.wait(timeout=seconds)
    if getattr(program, "log", None) is not None:
        program.log.seek(0)
        output = program.log.read()
        if output:
            sys.stdout.write("(the program's output: %s)\n" % output.decode(errors="replace").rstrip())


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True).stdout


def find_window(env, program, who, seconds=30):
    """The program's ZYLOMETRA window, as xdotool names it; `who` starts the message when none appears,
    which says what was seen of the program and of its X server. A loaded CI machine can take several
    seconds to start the program and its desktop libraries."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--pid", str(program.pid), "--name", "^ZYLOMETRA"], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        if program.poll() is not None:
            break
        time.sleep(0.1)
    what = "the program ended before a ZYLOMETRA window appeared" if program.poll() is not None else \
        "no ZYLOMETRA window appeared in %d s" % seconds
    sys.exit("%s: %s%s" % (who, what, what_was_seen(program, env.get("DISPLAY"))))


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


def close_window(env, window):
    """Asks the window to close as a desktop does: WM_DELETE_WINDOW."""
    from Xlib import X, display, protocol  # only the callers that close windows need Xlib
    connection = display.Display(env["DISPLAY"])
    target = connection.create_resource_object("window", int(window))
    protocols = connection.intern_atom("WM_PROTOCOLS")
    delete = connection.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=target, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    target.send_event(event, event_mask=X.NoEventMask)
    connection.sync()  # a round trip: the server has taken the event before we hang up
    connection.close()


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
