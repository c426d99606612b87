#!/usr/bin/python3
"""Speed and memory benchmark of lab14 under its own Xvfb (no window manager).

Compares lab14 with its reference, a bare Qt window of the start screen's
size with a label and a button (bench/bare.cpp): start-up (to the first
mapped window; the first drawing into it is shown beside) and memory at the
start screen at most 1.2 times the reference's, CPU idling in the Part I
window at most 1.1 times that of the reference with one 10 ms timer. Prints a
table of median, min and max over the runs, each ratio with its target and
pass or fail. It is a benchmark, not a test: it exits 0 once it has measured,
whatever the figures, and non-zero only when it could not measure. The
helpers it drives are built with -DLAB14_BENCH=ON (see bench/CMakeLists.txt).
"""

import argparse
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The start screen's button, "НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?", at
# 88, 176 sized 369 x 33 in the window: its centre.
START_BUTTON = (88 + 369 // 2, 176 + 33 // 2)
SCREEN = "1024x768x24"  # an old lab PC's screen


def parse(text):
    return {k: float(v) for k, v in re.findall(r"(\w+)=([-\d.]+)", text)}


def run_helper(cmd, env, timeout):
    done = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, text=True, timeout=timeout)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        raise SystemExit(f"bench: {os.path.basename(cmd[0])} failed (exit {done.returncode})")
    return done.stdout


def start_xvfb(display):
    if shutil.which("Xvfb") is None:
        raise SystemExit("bench: Xvfb is missing (scripts/install-deps.sh bench installs it)")
    if display is not None:
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        number = str(display)
    else:
        # Xvfb chooses a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                                 "-nolisten", "tcp"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            proc.kill()
            raise SystemExit("bench: Xvfb did not start")
    socket = f"/tmp/.X11-unix/X{number}"
    for _ in range(500):
        if proc.poll() is not None:
            raise SystemExit(f"bench: Xvfb :{number} did not start (display in use?)")
        if os.path.exists(socket):
            break
        time.sleep(0.01)
    return proc, f":{number}"


def stop_xvfb(proc):
    proc.terminate()
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()


def stats(values):
    return statistics.median(values), min(values), max(values)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build-dir", default=os.path.join(here, "..", "build-bench"))
    parser.add_argument("--runs", type=int, default=9, help="launches of each program (at least 9)")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idling measured per run")
    parser.add_argument("--clicks", type=int, default=21, help="measured clicks on Измерить")
    parser.add_argument("--display", type=int, help="X display number for Xvfb (default: a free one)")
    args = parser.parse_args()
    runs = max(args.runs, 9)
    clicks = max(args.clicks, 9)

    build = os.path.abspath(args.build_dir)
    lab14 = os.path.join(build, "lab14")
    bare = os.path.join(build, "bench", "lab14_bench_bare")
    linked = os.path.join(build, "bench", "lab14_bench_bare_linked")
    launch = os.path.join(build, "bench", "lab14_bench_launch")
    click = os.path.join(build, "bench", "lab14_bench_click")
    for path in (lab14, bare, linked, launch, click):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"bench: {path} is missing; build with -DLAB14_BENCH=ON")
    build_type = "?"
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_BUILD_TYPE:"):
                build_type = line.split("=", 1)[1].strip()

    xvfb, display = start_xvfb(args.display)
    runtime_dir = tempfile.mkdtemp(prefix="lab14-bench-")
    os.chmod(runtime_dir, 0o700)
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "DBUS_", "AT_SPI")) and k not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
    # Both programs alike without a session bus, and neither starting one:
    # the program starts none where there is none, but a bare Qt window's
    # accessibility would have D-Bus launch one, and measure that.
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir,
               DBUS_SESSION_BUS_ADDRESS="disabled:")

    def measure(helper_args, timeout):
        """The launch helper run `runs` times with each of its argument lists,
        taking turns and rotating which goes first, so that none always starts
        with warmer caches: {name: [figures of each run]}."""
        results = {name: [] for name in helper_args}
        names = list(helper_args)
        for i in range(runs):
            k = i % len(names)
            for name in names[k:] + names[:k]:
                results[name].append(parse(run_helper([launch] + helper_args[name], env, timeout)))
        return results

    try:
        print(f"lab14 benchmark: {platform.node()}, {cpu_model()}, {os.cpu_count()} CPUs; "
              f"build type {build_type}; Xvfb {display} {SCREEN}, no window manager", flush=True)

        launches = measure({"lab14": ["--", lab14], "bare": ["--", bare], "linked": ["--", linked]}, 60)
        print(f"  launches: {runs} of each", flush=True)

        idle = ["--idle", str(args.idle)]
        click_start = ["--click", f"{START_BUTTON[0]},{START_BUTTON[1]}"]
        idles = measure({"lab14": click_start + idle + ["--", lab14],
                         "bare": idle + ["--", bare, "--timer"]}, args.idle + 60)
        print(f"  idle runs, each {args.idle:g} s: {runs} of lab14 in the Part I window, "
              f"{runs} of the reference with a 10 ms timer", flush=True)

        out = run_helper([click, str(clicks)], env, 120)
        measured = [parse(line) for line in out.splitlines() if "click_ms=" in line]
        if not measured:
            raise SystemExit("bench: the click helper reported no clicks")
        print(f"  clicks on Измерить: {len(measured)} (after 2 warm-up clicks)", flush=True)
    finally:
        stop_xvfb(xvfb)
        shutil.rmtree(runtime_dir, ignore_errors=True)

    rows = []

    def row(metric, values, target=None):
        med, lo, hi = stats(values)
        ok = None if target is None else med <= target
        rows.append((metric, med, lo, hi, target, ok))

    def figures(results, key, scale=1.0):
        return [r[key] * scale for r in results]

    def ratios(numerators, denominators):
        if min(denominators) <= 0:
            raise SystemExit("bench: a reference figure came out as 0; nothing to compare with")
        return [a / b for a, b in zip(numerators, denominators)]

    l_map, b_map = figures(launches["lab14"], "map_ms"), figures(launches["bare"], "map_ms")
    l_rss = figures(launches["lab14"], "rss_kb", 1 / 1024)
    b_rss = figures(launches["bare"], "rss_kb", 1 / 1024)
    l_cpu, b_cpu = figures(idles["lab14"], "cpu_pct"), figures(idles["bare"], "cpu_pct")
    row("launch to mapped window, lab14 (ms)", l_map)
    row("launch to mapped window, reference (ms)", b_map)
    row("start-up ratio lab14 / reference", ratios(l_map, b_map), 1.2)
    row("  reference linked to Charts, PrintSupport (ms)", figures(launches["linked"], "map_ms"))
    # The first drawing into that window (where the X server has DAMAGE): the
    # reference loads its fonts between the two, the program before it maps.
    if all("paint_ms" in r for r in launches["lab14"] + launches["bare"]):
        l_paint, b_paint = figures(launches["lab14"], "paint_ms"), figures(launches["bare"], "paint_ms")
        row("launch to first paint, lab14 (ms)", l_paint)
        row("launch to first paint, reference (ms)", b_paint)
        row("  first-paint ratio lab14 / reference", ratios(l_paint, b_paint))
    row("resident memory at the start screen, lab14 (MiB)", l_rss)
    row("resident memory, reference (MiB)", b_rss)
    row("memory ratio lab14 / reference", ratios(l_rss, b_rss), 1.2)
    row("  reference linked to Charts, PrintSupport (MiB)", figures(launches["linked"], "rss_kb", 1 / 1024))
    row("start button to Part I mapped (ms)", figures(idles["lab14"], "next_map_ms"))
    row("CPU idling in Part I, lab14 (% of a core)", l_cpu)
    row("  same from utime+stime, 10 ms ticks (%)", figures(idles["lab14"], "cpu_stat_pct"))
    row("  wake-ups per second, all threads", figures(idles["lab14"], "wakeups_per_s"))
    row("CPU idling, reference with a 10 ms timer (%)", b_cpu)
    row("idle CPU ratio lab14 / reference", ratios(l_cpu, b_cpu), 1.1)
    row("click Измерить to grid painted (ms)", figures(measured, "click_ms"), 5.0)
    row("  of which in the program, from release (ms)", figures(measured, "release_ms"))

    width = max(len(r[0]) for r in rows)
    print()
    print(f"{'metric':<{width}}  {'median':>9} {'min':>9} {'max':>9} {'target':>8}  result")
    missed = 0
    for metric, med, lo, hi, target, ok in rows:
        t = "" if target is None else f"<= {target:g}"
        verdict = "" if ok is None else ("pass" if ok else "fail")
        missed += ok is False
        print(f"{metric:<{width}}  {med:9.3f} {lo:9.3f} {hi:9.3f} {t:>8}  {verdict}")
    print()
    print(f"reference: a bare Qt window with a label and a button (bench/bare.cpp); ratios are "
          f"the median of the {runs} paired runs; "
          + ("all targets met" if not missed else f"{missed} target(s) missed"))
    # Measured: the figures are the result, whatever they say.
    return 0


def cpu_model():
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as info:
            for line in info:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown CPU"


if __name__ == "__main__":
    sys.exit(main())
