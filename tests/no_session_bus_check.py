#!/usr/bin/python3
"""Starts the program with an environment as empty as `env -i` leaves it
(a home and a display only), on an X server of its own, until its start
screen is on screen, then ends it, and checks how it found its D-Bus
session bus:

- with none named and none in the runtime folder, it starts none: nothing
  is written under the home's .dbus, and no process of that home (such as
  dbus-launch or a dbus-daemon it started) outlives the program;
- with the user's bus in the runtime folder, it talks to that bus.

Exits 77 (skipped) when dbus-launch, which D-Bus would start a bus with, or
the X server is missing. Usage: no_session_bus_check.py PROGRAM
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from xserver import start_with_fd, window_shown

STEP_TIMEOUT = 30


def processes_of_home(home):
    """The processes whose environment names this home."""
    found = []
    marker = b"HOME=" + home.encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if marker in environ.read().split(b"\0"):
                    with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                        found.append((int(pid), cmdline.read().replace(b"\0", b" ").decode(errors="replace")))
        except OSError:
            pass
    return found


def bus_clients(address):
    """The process ids of the connections to the bus at address."""
    def call(*arguments):
        return subprocess.run(["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                               "/org/freedesktop/DBus", *arguments],
                              capture_output=True, text=True, timeout=STEP_TIMEOUT).stdout
    names = [word.strip('"') for word in call("org.freedesktop.DBus.ListNames").split() if word.startswith('":')]
    pids = set()
    for name in names:
        reply = call("org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{name}").split()
        if reply and reply[-1].isdigit():
            pids.add(int(reply[-1]))
    return pids


def run_program(program, env, display):
    """Starts the program, waits for its start screen, ends it; returns the
    problem, or None."""
    lab14 = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    # Another process, with no event of its own to wait on: polled, with a deadline.
    deadline = time.monotonic() + STEP_TIMEOUT
    while not window_shown(display):
        if lab14.poll() is not None:
            return f"the program ended with status {lab14.returncode} before it showed a window"
        if time.monotonic() > deadline:
            lab14.kill()
            lab14.wait()
            return f"no window within {STEP_TIMEOUT} s"
        time.sleep(0.05)
    return lab14


def main():
    program = os.path.abspath(sys.argv[1])
    for tool in ("dbus-launch", "Xvfb", "dbus-daemon", "dbus-send"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is missing (scripts/install-deps.sh installs it)")
            return 77
    scratch = tempfile.mkdtemp(prefix="lab14-nobus-")
    home = os.path.join(scratch, "home")
    runtime = os.path.join(scratch, "runtime")
    for folder in (home, runtime):
        os.mkdir(folder, 0o700)
    xvfb, number = start_with_fd(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                 {"PATH": os.environ.get("PATH", "/usr/bin:/bin")})
    display = ":" + number
    failed = False
    user_bus = None
    try:
        # case name | the user's bus in the runtime folder?
        for name, with_user_bus in (("no session bus", False), ("user bus in the runtime folder", True)):
            env = {"HOME": home, "DISPLAY": display}
            address = None
            if with_user_bus:
                env["XDG_RUNTIME_DIR"] = runtime
                address = "unix:path=" + os.path.join(runtime, "bus")
                user_bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                             f"--address={address}"],
                                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
                # Until the bus has made its socket: polled, with a deadline.
                deadline = time.monotonic() + STEP_TIMEOUT
                while not os.path.exists(os.path.join(runtime, "bus")) and time.monotonic() < deadline:
                    time.sleep(0.05)
            lab14 = run_program(program, env, display)
            problems = []
            if isinstance(lab14, str):
                problems.append(lab14)
            else:
                if with_user_bus and lab14.pid not in bus_clients(address):
                    problems.append("the program is not on the user's bus")
                lab14.send_signal(signal.SIGTERM)
                lab14.wait(STEP_TIMEOUT)
            if not with_user_bus:
                if os.path.exists(os.path.join(home, ".dbus")):
                    problems.append("a bus was started, the home holds " + ", ".join(
                        os.path.relpath(os.path.join(folder, entry), home)
                        for folder, _, entries in os.walk(os.path.join(home, ".dbus")) for entry in entries))
                left = processes_of_home(home)
                for pid, command in left:
                    os.kill(pid, signal.SIGKILL)
                if left:
                    problems.append("still running after the program: " + "; ".join(
                        f"{command.strip()} (pid {pid})" for pid, command in left))
            if problems:
                print(f"FAIL: {name}: " + "; ".join(problems))
                failed = True
            else:
                print(f"ok: {name}")
    finally:
        if user_bus is not None:
            user_bus.terminate()
            user_bus.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
