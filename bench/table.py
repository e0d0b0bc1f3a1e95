#!/usr/bin/python3
"""Every figure of the performance table, min / median / max, from one build.

Runs the sealed-channel and refresh-pass benchmarks of nv_bench and the
start-up probe against BUILD_DIR (a Release build configured with
-DNV_DEV_OVERRIDES=ON -DNV_BUILD_BENCH=ON), then prints one row per figure
beside its goal. With --build-cost it also runs bench/build-cost.sh, which
builds clean copies of the given revisions (the first is the yardstick) and
takes about half an hour per build on three jobs.

Usage: bench/table.py BUILD_DIR [--build-cost OLD_REV] [--cost-runs 3] [--cost-jobs 3]
"""

import argparse
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def fail(message):
    print(f"table: {message}", file=sys.stderr)
    sys.exit(1)


def spread(values, digits=2):
    return " / ".join(f"{v:.{digits}f}" for v in values)


def benchmarks(build):
    binary = os.path.join(build, "bench", "nv_bench")
    if not os.access(binary, os.X_OK):
        fail(f"{binary} is missing; build the nv_bench target")
    run = subprocess.run([binary, "--benchmark_filter=SealedVersusPlain|GuardStateRefresh",
                          "--benchmark_format=json"], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        fail("nv_bench failed:\n" + run.stderr[-2000:])
    figures = {}
    for b in json.loads(run.stdout)["benchmarks"]:
        if b.get("run_type") != "aggregate" or b["aggregate_name"] not in ("min", "median", "max"):
            continue
        figures.setdefault(b["run_name"], {})[b["aggregate_name"]] = b
    return figures


def row(what, values, unit, goal):
    print(f"  {what:<52} {values} {unit:<4} goal {goal}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--build-cost", metavar="OLD_REV",
                        help="also time clean builds of OLD_REV and HEAD (long)")
    parser.add_argument("--cost-runs", type=int, default=3)
    parser.add_argument("--cost-jobs", type=int, default=3)
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    figures = benchmarks(build)
    print("performance table (min / median / max)")
    for name, b in figures.items():
        order = [b[k] for k in ("min", "median", "max")]
        if name.startswith("BM_SealedVersusPlainRoundTrip"):
            row("sealed command / plain GET", spread([x["ratio"] for x in order]), "x", "median <= 1.25")
        elif name.startswith("BM_GuardStateRefresh/"):
            scale = int(re.match(r"BM_GuardStateRefresh/(\d+)", name).group(1))
            goal = {1: "<= 100 us", 10: "<= 500 us"}.get(scale, "growing linearly")
            # Real time, in the unit the benchmark reports (microseconds).
            row(f"warm refresh pass, {scale}x the engine files", spread([x["real_time"] for x in order], 1), "us",
                goal)

    probe = subprocess.run([sys.executable, os.path.join(HERE, "startup-probe.py"), build],
                           capture_output=True, text=True, check=False)
    if probe.returncode != 0:
        fail("the start-up probe failed:\n" + probe.stderr[-2000:])
    for line in probe.stdout.splitlines():
        match = re.match(r"\s+(first paint ratio|resident memory, norvale)\s+(.*?)\s+(x|MiB)$", line)
        if match:
            what, values, unit = match.groups()
            goal = "median <= 1.5" if unit == "x" else "<= 50"
            row("first paint / minimal Qt Widgets program" if unit == "x" else "resident memory, main window open",
                values, unit, goal)

    if args.build_cost:
        env = dict(os.environ, NV_BENCH_REVS=f"{args.build_cost} HEAD")
        cost = subprocess.run([os.path.join(HERE, "build-cost.sh"), str(args.cost_jobs), str(args.cost_runs)],
                              env=env, capture_output=True, text=True, check=False)
        if cost.returncode != 0:
            fail("the clean-build bench failed:\n" + cost.stderr[-2000:])
        seconds, sizes = {}, {}
        for line in cost.stdout.splitlines():
            match = re.match(r"(\S+) clean build seconds: min (\S+)\s+median (\S+)\s+max (\S+)", line)
            if match:
                seconds[match.group(1)] = [float(v) for v in match.group(2, 3, 4)]
            match = re.match(r"(\S+) build folder GB:\s+min (\S+)\s+median (\S+)\s+max (\S+)", line)
            if match:
                sizes[match.group(1)] = [float(v) for v in match.group(2, 3, 4)]
        print(cost.stdout, end="")
        if len(seconds) == 2:
            (old, old_s), (new, new_s) = seconds.items()
            # The goal speaks of the medians.
            row(f"clean build, {new} / {old} (medians)", f"{new_s[1] / old_s[1]:.2f}", "x", "<= 0.8")
            row(f"build folder, {new}", spread(sizes[new]), "GB", "<= 3")

if __name__ == "__main__":
    main()
