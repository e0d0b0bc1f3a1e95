#!/usr/bin/python3
"""Idle probe: what Norvale and the widget program cost while nothing happens.

Under Xvfb with a window manager (openbox, so the window has focus and can be
minimised) and the engine stand-in, it launches `norvale` on the Today page,
and counts its CPU time and wake-ups (voluntary context switches of all its
threads) over windows of 4 seconds: a few while its window has the focus (the
scene's idle life runs while it is looked at), then 15 with the window open
while another program has the focus (the scene rests), then 15 minimised. Then it places the four desktop widgets
(`norvale-widgets --add small`, then medium, large and extra large handed to
the running copy), reads the widget program's resident memory and counts its
wake-ups the same way, and beside it the resident memory of the yardstick
(`nv_minimal_widgets`, four small frameless windows and nothing else) in the
same run, for the ratio of the two. The snapshot the widgets show is the one `norvale`
published during its run, so no timeline entry falls inside the windows.

A program that ends during its measurement fails its rows only: each of them
reads "FAILED:" with the program and how it ended, the other rows are measured
as ever, and the probe exits with status 3 (table.py marks those rows failed).

Usage: bench/idle-probe.py BUILD_DIR [--windows 15] [--seconds 4] [--rest 8] [--settle 35]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

from launch_world import ProgramEnded, Usage, World, launch, require_running, resident_kib, spread


# Windows measured again because a thread ended inside them.
retried = 0

# The exit status of a run in which some rows failed (their programs ended).
SOME_ROWS_FAILED = 3


def windows_of(process, count, seconds):
    """Per window: (% of one core, wake-ups a minute)."""
    global retried
    usage = Usage(process)
    shares, wakeups = [], []
    for _ in range(count):
        ns, switches = usage.window(seconds)
        shares.append(100 * ns / (seconds * 1e9))
        wakeups.append(switches * 60 / seconds)
    retried += usage.retried
    return shares, wakeups


def resident_mib(process):
    """The resident memory of a program that must still run."""
    kib = resident_kib(process)
    require_running(process)
    if kib is None:
        raise ProgramEnded(os.path.basename(process.args[0]), process.poll())
    return kib / 1024


def minimise(pid, env):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)], env=env,
                           capture_output=True, text=True, timeout=20, check=False)
    ids = found.stdout.split()
    if not ids:
        raise SystemExit("idle-probe: no window of norvale to minimise")
    for window in ids:
        subprocess.run(["xdotool", "windowminimize", window], env=env, check=False, timeout=10)


def program_figures(world, minimal, args):
    """Norvale looked at, open beside another program's focused window, and minimised."""
    total = args.windows * args.seconds

    def idle_and_minimised(process):
        looked_at = windows_of(process, max(1, args.windows // 3), args.seconds)
        # Another program takes the focus; Norvale's window stays open beside it.
        other = subprocess.Popen([minimal], env=world.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(2)
            shown = windows_of(process, args.windows, args.seconds)
            minimise(process.pid, world.env)
            time.sleep(2)
            hidden = windows_of(process, args.windows, args.seconds)
        finally:
            other.terminate()
            other.wait(10)
        return looked_at, shown, hidden

    return launch([world.app], world.env, args.rest, idle_and_minimised, timeout=60 + 3 * total)[2]


def widget_figures(widgets, env, args):
    """(windows placed, resident MiB, wake-ups a minute) of the widget program with its four
    families placed; ProgramEnded when it ends before the figures are in."""
    program = subprocess.Popen([widgets, "--add", "small"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(2)
        for family in ("medium", "large", "extra-large"):
            subprocess.run([widgets, "--add", family], env=env, timeout=20, check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Each change leaves work on the pool's threads, which end 30 s after their last task
        # (with one wake-up of the window's thread): the figures are of the program at rest.
        time.sleep(args.settle)
        require_running(program)
        placed = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)], env=env,
                                capture_output=True, text=True, timeout=20, check=False).stdout.split()
        rss = []
        for _ in range(3):
            rss.append(resident_mib(program))
            time.sleep(0.5)
        _, wakeups = windows_of(program, args.windows, args.seconds)
        rss.append(resident_mib(program))
        return placed, rss, wakeups
    finally:
        program.terminate()
        program.wait(10)


def yardstick_figures(yardstick, env):
    least = []
    for _ in range(3):
        other = subprocess.Popen([yardstick], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(3)
            for _ in range(2):
                least.append(resident_mib(other))
                time.sleep(0.5)
        finally:
            other.terminate()
            other.wait(10)
    return least


def measured(what, *arguments):
    """what(*arguments), or the ProgramEnded it raised."""
    try:
        return what(*arguments)
    except ProgramEnded as ended:
        print(f"idle-probe: {ended}", file=sys.stderr)
        return ended


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--windows", type=int, default=15, help="measured windows (default 15)")
    parser.add_argument("--seconds", type=float, default=4.0, help="length of one window (default 4)")
    parser.add_argument("--settle", type=float, default=35.0,
                        help="seconds after the last widget is placed before measuring the widget program (default 35)")
    parser.add_argument("--rest", type=float, default=8.0,
                        help="seconds after the first frame for the scene to come to rest (default 8)")
    args = parser.parse_args()

    with World(args.build, window_manager=True) as world:
        widgets = os.path.join(world.build, "src/app/norvale-widgets")
        minimal = os.path.join(world.build, "bench/nv_minimal_window")
        yardstick = os.path.join(world.build, "bench/nv_minimal_widgets")
        world.require(widgets, minimal, yardstick)

        program = measured(program_figures, world, minimal, args)
        env = dict(world.env)
        env.pop("NORVALE_FIRST_PAINT", None)
        widget = measured(widget_figures, widgets, env, args)
        least = measured(yardstick_figures, yardstick, env)

    lines = report(program, widget, least, args)
    print("\n".join(lines))
    if any(" FAILED: " in line for line in lines):
        sys.exit(SOME_ROWS_FAILED)


def failed_or(value, figure):
    """The row's text: figure() of the measurement, or what ended it."""
    return f"FAILED: {value}" if isinstance(value, ProgramEnded) else figure()


def report(program, widget, least, args):
    """The probe's lines from the three measurements (each its figures or a ProgramEnded)."""
    total = args.windows * args.seconds

    def over(values):
        return f"  (over {total:g} s: {sum(values) / len(values):.3f} %)"

    rows = [
        ("looked at, the scene's life going", program, lambda: spread(program[0][0], "%", 3)),
        ("idle, window open, scene resting", program, lambda: spread(program[1][0], "%", 3) + over(program[1][0])),
        ("idle wake-ups, window open", program, lambda: spread(program[1][1], "/min", 0)),
        ("minimised", program, lambda: spread(program[2][0], "%", 3) + over(program[2][0])),
        ("minimised wake-ups", program, lambda: spread(program[2][1], "/min", 0)),
        ("widget program, windows placed", widget, lambda: str(len(widget[0]))),
        ("widget program resident memory", widget, lambda: spread(widget[1], "MiB")),
        ("widget program wake-ups", widget, lambda: spread(widget[2], "/min", 0)),
        ("yardstick, four windows, resident", least, lambda: spread(least, "MiB")),
        ("widget program / yardstick", widget if isinstance(widget, ProgramEnded) else least,
         lambda: f"{statistics.median(widget[1]) / statistics.median(least):.2f} ratio"),
    ]
    lines = [f"idle probe, {args.windows} windows of {args.seconds:g} s (min / median / max)"]
    lines += [f"  {label:<33} {failed_or(value, figure)}" for label, value, figure in rows]
    if retried:
        lines.append(f"  ({retried} windows measured again: a thread ended inside them)")
    return lines


if __name__ == "__main__":
    main()
