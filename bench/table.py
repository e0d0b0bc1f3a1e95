#!/usr/bin/python3
"""Every figure of the performance table, min / median / max, from one build.

Runs the sealed-channel and refresh-pass benchmarks of nv_bench, the start-up
probe (first paint, resident memory with and without the Today scene), the
scene probe (CPU per frame at 900 x 220, rest while hidden or minimised), the
idle probe (the program at rest and minimised, the widget program with four
widgets placed) and the page-switch probe against BUILD_DIR (a Release build
configured with -DNV_DEV_OVERRIDES=ON -DNV_BUILD_BENCH=ON), then prints one
row per figure beside its goal. The benchmarks and the probes run on cores 0
and 1 (--cores), which builds keep free.

With --ci it also times the two CI rows with bench/ci-cost.sh: `.ci/run` on a
fresh clone on two cores without a compiler cache (cold, about 38 minutes),
and again right after scripts/build.sh built this tree (warm, about 8). With
--build-cost it runs bench/build-cost.sh, which builds clean copies of the
given revision and HEAD (the first is the yardstick), about half an hour per
build on three jobs.

Usage: bench/table.py BUILD_DIR [--ci] [--build-cost OLD_REV] [--cost-runs 3] [--cost-jobs 3]
       [--cores 0,1] [--only ROWS]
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


def benchmarks(build, cores):
    """The benchmarks' figures; they run on `cores` like the probes, away from the builds."""
    binary = os.path.join(build, "bench", "nv_bench")
    if not os.access(binary, os.X_OK):
        fail(f"{binary} is missing; build the nv_bench target")
    command = ["taskset", "-c", cores, binary, "--benchmark_filter=SealedVersusPlain|GuardStateRefresh",
               "--benchmark_format=json"]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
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


# A probe's exit status when it measured, but some of its rows failed (they say "FAILED:").
SOME_ROWS_FAILED = 3


def probe(script, build, cores, *options):
    """The probe's output lines; the probe runs on `cores`, its display and stand-in too."""
    command = ["taskset", "-c", cores, sys.executable, os.path.join(HERE, script), build, *options]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    if run.returncode not in (0, SOME_ROWS_FAILED):
        fail(f"{script} failed:\n" + run.stderr[-2000:])
    return run.stdout.splitlines()


def figure(lines, label):
    """(\"min / median / max\" or one value, unit) of the probe line that starts with `label`;
    ("FAILED (why)", "") when the probe could not measure it."""
    for line in lines:
        failed = re.match(r"\s+" + re.escape(label) + r"\s+FAILED: (.*)$", line)
        if failed:
            return f"FAILED ({failed.group(1)})", ""
        match = re.match(r"\s+" + re.escape(label) + r"\s+(\S+(?: / \S+ / \S+)?) (\S+)", line)
        if match:
            return match.groups()
    return None


def rows_of(lines, table):
    """Prints every (label, what, goal) of `table` found in the probe's lines."""
    for label, what, goal in table:
        found = figure(lines, label)
        if found:
            row(what, found[0], found[1], goal)
        else:
            row(what, "not measured", "", goal)


def benchmark_rows(build, cores):
    figures = benchmarks(build, cores)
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


def ci_rows():
    cost = subprocess.run([os.path.join(HERE, "ci-cost.sh"), "both"], capture_output=True, text=True, check=False)
    if cost.returncode != 0:
        fail("the CI bench failed:\n" + cost.stderr[-2000:])
    goals = {"cold": ("clean clone, 2 cores, no compiler cache", 45), "warm": ("right after scripts/build.sh", 15)}
    for kind, wall, cpu, status in re.findall(r"^ci (\w+) (\d+) (\d+) (-?\d+)$", cost.stdout, re.MULTILINE):
        what, goal = goals[kind]
        state = "" if status == "0" else f" (FAILED, status {status})"
        row(f".ci/run, {what}", f"{int(wall) / 60:.1f} min wall, {int(cpu) / 60:.0f} CPU-min{state}", "",
            f"<= {goal} min wall")


def build_cost_rows(old, runs, jobs):
    env = dict(os.environ, NV_BENCH_REVS=f"{old} HEAD")
    cost = subprocess.run([os.path.join(HERE, "build-cost.sh"), str(jobs), str(runs)],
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


# The idle probe's rows: (its label, what the table calls it, the goal).
IDLE_ROWS = [
    ("looked at, the scene's life going", "program looked at, the scene's idle life going", "none (shown only)"),
    ("idle, window open, scene resting", "idle program, window open, scene resting", "<= 0.1 %"),
    # The scene's clocks stop, but the engine mirror's 5-second heartbeat and the tray's
    # countdowns go on while minimised, so the program's line is the idle one.
    ("minimised", "program minimised (scene's clocks stopped)", "<= 0.1 %"),
    ("widget program resident memory", "norvale-widgets, four widgets placed, resident", "(shown only)"),
    ("yardstick, four windows, resident", "least Qt Widgets program, four small windows, resident",
     "(shown only)"),
    ("widget program / yardstick", "norvale-widgets resident / the yardstick's", "<= 1.10"),
    ("widget program wake-ups", "norvale-widgets wake-ups between timeline entries", "0 /min"),
]


SECTIONS = ("bench", "startup", "scene", "idle", "pages")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--ci", action="store_true", help="also time the two .ci/run rows (long)")
    parser.add_argument("--build-cost", metavar="OLD_REV",
                        help="also time clean builds of OLD_REV and HEAD (long)")
    parser.add_argument("--cost-runs", type=int, default=3)
    parser.add_argument("--cost-jobs", type=int, default=3)
    parser.add_argument("--cores", default="0,1",
                        help="the cores the benchmarks and probes run on (default 0,1, which builds keep free)")
    parser.add_argument("--only", default=",".join(SECTIONS),
                        help="a comma list of the sections to run: " + ", ".join(SECTIONS) + " (and ci)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    only = set(args.only.split(","))

    print("performance table (min / median / max)")
    if "bench" in only:
        benchmark_rows(build, args.cores)
    if "startup" in only:
        rows_of(probe("startup-probe.py", build, args.cores), [
            ("first paint ratio, same text", "first paint / least program drawing the same text", "median <= 1.40"),
            ("first paint ratio, minimal Qt", "first paint / minimal Qt Widgets program", "(shown only)"),
            ("resident memory, norvale", "resident memory, window open on Today, scene on", "<= 56"),
            ("resident memory, no scene", "resident memory, window open on Today, no scene", "<= 50"),
        ])
    if "scene" in only:
        lines = probe("scene-probe.py", build, args.cores)
        rows_of(lines, [("scene frame CPU, 95th percentile", "scene frame CPU at 900 x 220, 95th percentile",
                         "<= 4 ms")])
        for line in lines:
            match = re.match(r"\s+scene (\w+)\s+over (\d+) s\s+(\S+) %\s+(\d+) wake-ups\s+(\d+) clocks", line)
            if match:
                what, seconds, share, wakeups, clocks = match.groups()
                row(f"scene {what}, {seconds} s: CPU, clocks running", f"{share} %, {clocks} clocks", "",
                    "0 %, no timer")
    if "idle" in only:
        rows_of(probe("idle-probe.py", build, args.cores), IDLE_ROWS)
    if "pages" in only:
        lines = probe("page-probe.py", build, args.cores)
        for line in lines:
            match = re.match(r"\s+page (\w+)\s+(\S+ / \S+ / \S+) (\S+)", line)
            if match:
                tab, values, unit = match.groups()
                row(f"page switch to {tab}, shown and painted", values, unit, "median <= 16 ms")

    if args.ci or "ci" in only:
        ci_rows()
    if args.build_cost:
        build_cost_rows(args.build_cost, args.cost_runs, args.cost_jobs)


if __name__ == "__main__":
    main()
