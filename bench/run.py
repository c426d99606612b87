#!/usr/bin/python3
"""Speed and memory benchmark of lab14 under its own Xvfb (no window manager).

Prints a table of median, min and max over the runs, the target and whether
it is met; exits 1 when a target is missed. The helpers it drives are built
with -DLAB14_BENCH=ON (see bench/CMakeLists.txt).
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
    launch = os.path.join(build, "bench", "lab14_bench_launch")
    click = os.path.join(build, "bench", "lab14_bench_click")
    for path in (lab14, bare, launch, click):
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
           if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir)
    try:
        print(f"lab14 benchmark: {platform.node()}, {cpu_model()}, {os.cpu_count()} CPUs; "
              f"build type {build_type}; Xvfb {display} {SCREEN}, no window manager", flush=True)

        commands = {"lab14": [lab14], "bare": [bare], "text": [bare, "--text"]}
        launches = {name: [] for name in commands}
        for i in range(runs):
            # Rotate which program goes first, so that none always starts
            # with warmer caches.
            order = list(commands)[i % 3:] + list(commands)[:i % 3]
            for name in order:
                launches[name].append(parse(run_helper([launch, "--"] + commands[name], env, 60)))
        print(f"  launches: {runs} of each", flush=True)

        idles = []
        for _ in range(runs):
            out = parse(run_helper([launch, "--click", f"{START_BUTTON[0]},{START_BUTTON[1]}",
                                    "--idle", str(args.idle), "--", lab14], env, args.idle + 60))
            idles.append(out)
        print(f"  idle runs in the Part I window: {runs} x {args.idle:g} s", flush=True)

        floor = []
        for _ in range(runs):
            floor.append(parse(run_helper([launch, "--idle", str(args.idle), "--", bare, "--timer"],
                                          env, args.idle + 60)))
        print(f"  idle runs of the bare window with a 10 ms timer: {runs} x {args.idle:g} s", flush=True)

        out = run_helper([click, str(clicks)], env, 120)
        measured = [parse(line) for line in out.splitlines() if "click_ms=" in line]
        print(f"  clicks on Измерить: {len(measured)} (after 2 warm-up clicks)", flush=True)
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()
        shutil.rmtree(runtime_dir, ignore_errors=True)

    rows = []

    def row(metric, values, target=None, unit=""):
        med, lo, hi = stats(values)
        ok = None if target is None else med <= target
        rows.append((metric, med, lo, hi, target, unit, ok))

    l_map = [r["map_ms"] for r in launches["lab14"]]
    b_map = [r["map_ms"] for r in launches["bare"]]
    l_rss = [r["rss_kb"] / 1024 for r in launches["lab14"]]
    b_rss = [r["rss_kb"] / 1024 for r in launches["bare"]]
    row("launch to mapped window, lab14 (ms)", l_map)
    row("launch to mapped window, bare Qt (ms)", b_map)
    t_map = [r["map_ms"] for r in launches["text"]]
    t_rss = [r["rss_kb"] / 1024 for r in launches["text"]]
    row("launch ratio lab14 / bare", [a / b for a, b in zip(l_map, b_map)], 1.25)
    row("  bare Qt window with one line of text (ms)", t_map)
    row("  ratio of that one to bare", [a / b for a, b in zip(t_map, b_map)])
    row("resident memory shown, lab14 (MiB)", l_rss)
    row("resident memory shown, bare Qt (MiB)", b_rss)
    row("memory ratio lab14 / bare", [a / b for a, b in zip(l_rss, b_rss)], 1.25)
    row("  bare Qt window with one line of text (MiB)", t_rss)
    row("  ratio of that one to bare", [a / b for a, b in zip(t_rss, b_rss)])
    row("start button to Part I mapped (ms)", [r["next_map_ms"] for r in idles])
    row("CPU idling in Part I (% of a core)", [r["cpu_pct"] for r in idles], 0.5)
    row("  same from utime+stime, 10 ms ticks (%)", [r["cpu_stat_pct"] for r in idles])
    row("  wake-ups per second, all threads", [r["wakeups_per_s"] for r in idles])
    row("  bare Qt window, one 10 ms timer (%)", [r["cpu_pct"] for r in floor])
    row("click Измерить to grid painted (ms)", [r["click_ms"] for r in measured], 5.0)
    row("  of which in the program, from release (ms)", [r["release_ms"] for r in measured])

    width = max(len(r[0]) for r in rows)
    print()
    print(f"{'metric':<{width}}  {'median':>9} {'min':>9} {'max':>9} {'target':>8}  result")
    failed = 0
    for metric, med, lo, hi, target, _, ok in rows:
        t = "" if target is None else f"<= {target:g}"
        verdict = "" if ok is None else ("pass" if ok else "FAIL")
        failed += ok is False
        print(f"{metric:<{width}}  {med:9.3f} {lo:9.3f} {hi:9.3f} {t:>8}  {verdict}")
    print()
    print(f"ratios are the median of the {runs} paired runs; "
          + ("all targets met" if not failed else f"{failed} target(s) missed"))
    return 1 if failed else 0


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
