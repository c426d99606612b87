#!/usr/bin/python3
"""Starts PROGRAM on an X server of its own (Xvfb, no window manager) and
waits until its start screen is on screen, then checks that it is still
running and ends it. Prints what happened in one line (and, when the start
failed, what the program printed); exits 0 when the start screen came up,
1 when it did not, 77 (skipped) without Xvfb.

Usage: program_starts.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from xserver import start_with_fd, window_shown

STEP_TIMEOUT = 30


def main():
    program = sys.argv[1]
    if shutil.which("Xvfb") is None:
        print("SKIP: Xvfb is missing (scripts/install-deps.sh installs it)")
        return 77
    xvfb, number = start_with_fd(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                 {"PATH": os.environ.get("PATH", "/usr/bin:/bin")})
    env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
    with tempfile.TemporaryFile() as log:
        try:
            lab14 = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT)
            # The program is another process, with no event of its own to
            # wait on: the X server is asked again every 50 ms until the
            # window is there, the program has ended, or the deadline.
            deadline = time.monotonic() + STEP_TIMEOUT
            while not window_shown(":" + number) and lab14.poll() is None and time.monotonic() < deadline:
                time.sleep(0.05)
            if window_shown(":" + number) and lab14.poll() is None:
                print("shows its start screen and runs")
                problem = None
            elif lab14.poll() is not None:
                problem = f"ended with status {lab14.returncode} before it showed its start screen"
            else:
                problem = f"showed no window within {STEP_TIMEOUT} s"
            if lab14.poll() is None:
                lab14.terminate()
                try:
                    lab14.wait(STEP_TIMEOUT)
                except subprocess.TimeoutExpired:
                    lab14.kill()
                    lab14.wait()
        finally:
            xvfb.terminate()
            xvfb.wait()
        if problem is None:
            return 0
        print(problem)
        log.seek(0)
        sys.stdout.write(log.read().decode(errors="replace"))
        return 1


if __name__ == "__main__":
    sys.exit(main())
