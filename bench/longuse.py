#!/usr/bin/python3
"""Long use of lab14 under its own Xvfb (no window manager): does memory grow?

Runs bench/longuse.cpp's helper, which plays CYCLES rounds of Part I in the
real windows (five frequencies entered, «Измерить», Ctrl+G, Escape,
«Сброс»), the first and every WHOLE-th of them going on through the rest of
the program before «Сброс» (the protocol saved through the save dialog, the
help opened and closed, the interface switched to English and back, a round
of Part II with its chart), once without a session bus and once with one on which a screen
reader's AT-SPI bus is up and accessibility is switched on, as Orca does.
Prints, for each, the resident size, the heap in use, the threads and the
descriptors along the way, and whether the resident size at the last cycle
is within --limit-kb of what it was at cycle --from, with threads and
descriptors flat.
It is a benchmark, not a test: it exits 0 once it has measured, whatever the
figures, and non-zero only when it could not measure. The helper is built
with -DLAB14_BENCH=ON (see bench/CMakeLists.txt); `make longuse` does it all.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run import start_xvfb, stop_xvfb  # noqa: E402


def parse(text):
    return [{k: int(v) for k, v in re.findall(r"(\w+)=(-?\d+)", line)}
            for line in text.splitlines() if line.startswith("cycle=")]


def start_session_bus(env):
    """A D-Bus session bus with the AT-SPI bus up and accessibility on;
    returns the bus daemon (its own process group) and its address."""
    for tool in ("dbus-daemon", "dbus-send"):
        if shutil.which(tool) is None:
            raise SystemExit(f"longuse: {tool} is missing (scripts/install-deps.sh bench installs it)")
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--print-address={write_end}"],
                           env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, pass_fds=(write_end,), start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        address = pipe.readline().strip()
    if not address:
        end_group(bus)
        raise SystemExit("longuse: dbus-daemon gave no address")
    # What a screen reader does when it starts: the AT-SPI bus comes up (the
    # session bus starts it on demand) and programs start talking to it.
    switched = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
         "string:ScreenReaderEnabled", "variant:boolean:true"],
        env=dict(env, DBUS_SESSION_BUS_ADDRESS=address), stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=30)
    if switched.returncode != 0:
        end_group(bus)
        raise SystemExit(f"longuse: could not switch accessibility on: {switched.stderr.strip()}")
    return bus, address


def end_group(process):
    """Ends the process and what it started in its process group (the
    accessibility bus and its registry for the session bus)."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    time.sleep(0.2)
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def run_cycles(helper, env, cycles, every, whole, timeout):
    done = subprocess.run([helper, str(cycles), str(every), str(whole)], env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=timeout)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        raise SystemExit(f"longuse: the helper failed (exit {done.returncode})")
    samples = parse(done.stdout)
    if not samples:
        raise SystemExit("longuse: the helper reported nothing")
    return samples


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.path.join(here, "..", "build-bench"))
    parser.add_argument("--cycles", type=int, default=2000)
    parser.add_argument("--every", type=int, default=100, help="cycles between samples")
    parser.add_argument("--whole", type=int, default=10,
                        help="every WHOLE-th round goes through the whole program (0: Part I only)")
    parser.add_argument("--from", dest="start", type=int, default=200,
                        help="the cycle from which the resident size is to stay flat")
    parser.add_argument("--limit-kb", type=int, default=100)
    parser.add_argument("--bus", choices=("both", "none", "a11y"), default="both")
    parser.add_argument("--display", type=int, help="X display number for Xvfb (default: a free one)")
    args = parser.parse_args()
    if args.cycles < args.start or args.start % args.every:
        raise SystemExit("longuse: --from must be a multiple of --every and at most --cycles")

    helper = os.path.join(os.path.abspath(args.build_dir), "bench", "lab14_bench_longuse")
    if not os.access(helper, os.X_OK):
        raise SystemExit(f"longuse: {helper} is missing; build with -DLAB14_BENCH=ON")

    xvfb, display = start_xvfb(args.display)
    runtime_dir = tempfile.mkdtemp(prefix="lab14-longuse-")
    os.chmod(runtime_dir, 0o700)
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "DBUS_", "AT_SPI")) and k not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir)
    # About 20 ms a round of Part I and 200 ms a whole one; a loaded machine
    # gets room.
    timeout = 60 + args.cycles + (args.cycles // args.whole * 2 if args.whole > 0 else 0)
    results = {}
    try:
        whole = f", every {args.whole}th through the whole program" if args.whole > 0 else ""
        print(f"lab14 long use: {args.cycles} cycles of Part I{whole}, Xvfb {display}, no window manager", flush=True)
        if args.bus in ("both", "none"):
            results["without a session bus"] = run_cycles(helper, env, args.cycles, args.every, args.whole, timeout)
        if args.bus in ("both", "a11y"):
            bus, address = start_session_bus(env)
            try:
                results["with the accessibility bus"] = run_cycles(
                    helper, dict(env, DBUS_SESSION_BUS_ADDRESS=address), args.cycles, args.every, args.whole,
                    timeout)
            finally:
                end_group(bus)
    finally:
        stop_xvfb(xvfb)
        shutil.rmtree(runtime_dir, ignore_errors=True)

    for name, samples in results.items():
        print(f"\n{name}")
        print(f"{'cycle':>6} {'RSS (KB)':>9} {'heap (KB)':>10} {'threads':>8} {'fds':>5}")
        for s in samples:
            print(f"{s['cycle']:>6} {s['rss_kb']:>9} {s['heap_kb']:>10} {s['threads']:>8} {s['fds']:>5}")
        tail = [s for s in samples if s["cycle"] >= args.start]
        growth = tail[-1]["rss_kb"] - tail[0]["rss_kb"]
        spread = max(s["rss_kb"] for s in tail) - min(s["rss_kb"] for s in tail)
        # Growth, not spread: with whole rounds the size also falls, in
        # steps of some 250 KB, more than the limit.
        flat = {key: len({s[key] for s in tail}) == 1 for key in ("threads", "fds")}
        verdict = "flat" if growth <= args.limit_kb and all(flat.values()) else "GROWS"
        print(f"RSS from cycle {tail[0]['cycle']} to {tail[-1]['cycle']}: {growth:+d} KB, "
              f"limit {args.limit_kb}, spread {spread} KB; threads {'flat' if flat['threads'] else 'vary'}, "
              f"descriptors {'flat' if flat['fds'] else 'vary'}: {verdict}")
    # Measured: the figures are the result, whatever they say.
    return 0


if __name__ == "__main__":
    sys.exit(main())
