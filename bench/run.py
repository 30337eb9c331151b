#!/usr/bin/env python3
"""The benchmark table: every step on the shipped and on a large knowledge base.

    python3 bench/run.py [BUILD]        # BUILD: a Release build folder (default build-release)

PELMO_BENCH_SHIPPED names the shipped resource folder (default BUILD/Resources/en),
PELMO_BENCH_RUNS the launches per window row (default 5).

Engine steps come from pelmo-bench (Google Benchmark). The window rows run
pelmo-shot, the application's own windows on Qt's offscreen platform: the time
from opening a window until it is filled and painted, the peak resident memory
of a whole consultation that ends on the chart, and the launch to the first
window against a bare Qt window launched the same way. Prints one table:
step, shipped, large, goal.
"""

import json
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-release")
BENCH = os.path.join(BUILD, "bin", "pelmo-bench")
BARE = os.path.join(BUILD, "bin", "pelmo-bare-window")
SHOT = os.path.join(BUILD, "tools", "pelmo-shot")
KBGEN = os.path.join(BUILD, "bin", "pelmo-kbgen")
# The shipped knowledge base as the build compiled it; PELMO_BENCH_SHIPPED names another.
SHIPPED = os.environ.get("PELMO_BENCH_SHIPPED") or os.path.join(BUILD, "Resources", "en")
RUNS = int(os.environ.get("PELMO_BENCH_RUNS", "5"))
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", LANG="C.UTF-8")


def find(path):
    if not os.path.exists(path):
        # Single-config builds may put the tools beside the application.
        alt = os.path.join(BUILD, "bin", os.path.basename(path))
        if os.path.exists(alt):
            return alt
        sys.exit(f"run.py: {path} is missing; build pelmo-bench, pelmo-bare-window, pelmo-shot, pelmo-kbgen")
    return path


def run_rss(args):
    """Runs a program and returns (output, launch time, peak RSS in kB) of that child alone."""
    start = time.monotonic_ns()
    p = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ENV)
    out = p.stdout.read()
    err = p.stderr.read()
    _, status, usage = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"run.py: {' '.join(args)} failed: {err.decode()}")
    return out.decode(), start, usage.ru_maxrss


def value(out, key):
    for line in out.splitlines():
        if line.startswith(key + ":"):
            return float(line.split(":", 1)[1])
    sys.exit(f"run.py: no {key} in {out!r}")


def yes_walk(folder):
    """The condition with the most questions and the Yes answers that end it."""
    db = sqlite3.connect(f"file:{os.path.join(folder, 'Pelmodata.rsd')}?immutable=1", uri=True)
    best = None
    for name, last in db.execute("SELECT Description, NoOfQuestions FROM Conditions ORDER BY Description"):
        q, steps = 1, 0
        while True:
            row = db.execute("SELECT NextQuestionNo FROM Questions WHERE Description=? AND QuestionNo=?",
                             (name, q)).fetchone()
            steps += 1
            q = row[0] if row else 0
            if q < 1 or q > last or q == 99 or steps > 40:
                break
        if best is None or steps > best[1]:
            best = (name, steps)
    return best


def window_ms(folder, window):
    """Median wall time and processor time from opening the window until it has painted."""
    wall, cpu = [], []
    with tempfile.TemporaryDirectory() as tmp:
        for _ in range(RUNS):
            out, _, _ = run_rss([SHOT, "--resources", folder, "--time", window, os.path.join(tmp, "w.png")])
            wall.append(value(out, "open_ms"))
            cpu.append(value(out, "open_cpu_ms"))
    return f"{statistics.median(wall):.1f} ms (cpu {statistics.median(cpu):.1f})"


def chart_rss_mib(folder):
    name, steps = yes_walk(folder)
    peaks = []
    with tempfile.TemporaryDirectory() as tmp:
        for _ in range(RUNS):
            _, _, rss = run_rss([SHOT, "--resources", folder, "--consult", f"{name}={'y' * steps}", "wChart",
                                 os.path.join(tmp, "chart.png")])
            peaks.append(rss / 1024)
    return max(peaks)


def launch_ratio(folder):
    app, bare = [], []
    with tempfile.TemporaryDirectory() as tmp:
        for _ in range(RUNS):
            # The splash window is the first the application shows.
            out, start, _ = run_rss([SHOT, "--resources", folder, "--time", "Splash", os.path.join(tmp, "w.png")])
            app.append(value(out, "shown_at_ns") - start)
            out, start, _ = run_rss([BARE])
            bare.append(value(out, "shown_at_ns") - start)
    a, b = statistics.median(app), statistics.median(bare)
    return a / b, a / 1e6, b / 1e6


def engine():
    """The engine rows from pelmo-bench, by (step, knowledge base); PELMO_BENCH_QUICK shortens them."""
    args = [BENCH, "--benchmark_format=json"]
    if os.environ.get("PELMO_BENCH_QUICK"):
        args.append("--benchmark_min_time=0.2")
    out, _, _ = run_rss(args)
    rows = {}
    for b in json.loads(out)["benchmarks"]:
        step, kb = b["name"].split("/")[:2]
        rows[(step, kb)] = b
    return rows


def main():
    for p in (BENCH, BARE, SHOT, KBGEN):
        find(p)
    if not os.path.exists(os.path.join(SHIPPED, "Pelmodata.rsd")):
        sys.exit(f"run.py: no knowledge base in {SHIPPED}; build pelmo_resources or set PELMO_BENCH_SHIPPED")
    with tempfile.TemporaryDirectory() as tmp:
        large = os.path.join(tmp, "en")
        subprocess.run([KBGEN, large], check=True, env=ENV, stdout=subprocess.DEVNULL)
        ENV["PELMO_BENCH_LARGE"] = large
        ENV["PELMO_BENCH_SHIPPED"] = SHIPPED
        rows = engine()

        def us(step, kb, median=False):
            b = rows[(step, kb)]
            if median:
                return b["median_us"]
            return b["real_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3}[b["time_unit"]]

        table = []
        for label, step in (("Yes", "AnswerYes"), ("No", "AnswerNo"), ("Don't know", "AnswerDontKnow"),
                            ("Previous", "AnswerPrevious")):
            table.append((f"one answer ({label}), engine time, median",
                          f"{us(step, 'shipped', True):.1f} µs", f"{us(step, 'large', True):.1f} µs", "≤ 20 µs"))
        table.append(("GetBestRemedy", f"{us('GetBestRemedy', 'shipped'):.1f} µs",
                      f"{us('GetBestRemedy', 'large'):.1f} µs", "≤ 1 ms"))
        table.append(("BuildChartTable after a 40-answer condition", f"{us('BuildChartTable', 'shipped'):.1f} µs",
                      f"{us('BuildChartTable', 'large'):.1f} µs", "≤ 20 ms"))
        table.append(("remedy list window filled and shown", window_ms(SHIPPED, "wRemedy"),
                      window_ms(large, "wRemedy"), "≤ 100 ms"))
        table.append(("condition list window filled and shown", window_ms(SHIPPED, "wAcute"),
                      window_ms(large, "wAcute"), "≤ 50 ms"))
        table.append(("peak resident memory, consultation with the chart", f"{chart_rss_mib(SHIPPED):.1f} MiB",
                      f"{chart_rss_mib(large):.1f} MiB", "≤ 60 MiB"))
        ratios = [launch_ratio(f) for f in (SHIPPED, large)]
        table.append(("launch to first window (splash), ratio to a bare Qt window",
                      *(f"{r:.2f}× ({a:.0f} / {b:.0f} ms)" for r, a, b in ratios), "≤ 1.3×"))

    with open("/proc/loadavg") as f:
        load = f.read().split()[:3]
    widths = [max(len(r[i]) for r in table + [("step", "shipped", "large", "goal")]) for i in range(4)]
    print(f"| {'step':<{widths[0]}} | {'shipped':<{widths[1]}} | {'large':<{widths[2]}} | {'goal':<{widths[3]}} |")
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in table:
        print("| " + " | ".join(f"{c:<{w}}" for c, w in zip(r, widths)) + " |")
    print(f"\nload average at the end: {' '.join(load)}; {os.cpu_count()} processors")


if __name__ == "__main__":
    main()
