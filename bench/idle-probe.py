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

Usage: bench/idle-probe.py BUILD_DIR [--windows 15] [--seconds 4] [--rest 8] [--settle 35]
"""

import argparse
import os
import statistics
import subprocess
import time

from launch_world import Usage, World, launch, resident_kib, spread


# Windows measured again because a thread ended inside them.
retried = 0


def windows_of(pid, count, seconds):
    """Per window: (% of one core, wake-ups a minute)."""
    global retried
    usage = Usage(pid)
    shares, wakeups = [], []
    for _ in range(count):
        ns, switches = usage.window(seconds)
        shares.append(100 * ns / (seconds * 1e9))
        wakeups.append(switches * 60 / seconds)
    retried += usage.retried
    return shares, wakeups


def minimise(pid, env):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)], env=env,
                           capture_output=True, text=True, timeout=20, check=False)
    ids = found.stdout.split()
    if not ids:
        raise SystemExit("idle-probe: no window of norvale to minimise")
    for window in ids:
        subprocess.run(["xdotool", "windowminimize", window], env=env, check=False, timeout=10)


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
    total = args.windows * args.seconds

    with World(args.build, window_manager=True) as world:
        widgets = os.path.join(world.build, "src/app/norvale-widgets")
        world.require(widgets)

        minimal = os.path.join(world.build, "bench/nv_minimal_window")
        world.require(minimal)
        yardstick = os.path.join(world.build, "bench/nv_minimal_widgets")
        world.require(yardstick)

        def idle_and_minimised(process):
            looked_at = windows_of(process.pid, max(1, args.windows // 3), args.seconds)
            # Another program takes the focus; Norvale's window stays open beside it.
            other = subprocess.Popen([minimal], env=world.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            try:
                time.sleep(2)
                shown = windows_of(process.pid, args.windows, args.seconds)
                minimise(process.pid, world.env)
                time.sleep(2)
                hidden = windows_of(process.pid, args.windows, args.seconds)
            finally:
                other.terminate()
                other.wait(10)
            return looked_at, shown, hidden

        _, _, (looked_at, shown, hidden) = launch([world.app], world.env, args.rest, idle_and_minimised,
                                                  timeout=60 + 3 * total)

        env = dict(world.env)
        env.pop("NORVALE_FIRST_PAINT", None)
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
            placed = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)], env=env,
                                    capture_output=True, text=True, timeout=20, check=False).stdout.split()
            rss = []
            for _ in range(3):
                kib = resident_kib(program)
                if kib is not None:
                    rss.append(kib / 1024)
                time.sleep(0.5)
            _, widget_wakeups = windows_of(program.pid, args.windows, args.seconds)
            rss.append(resident_kib(program) / 1024)
        finally:
            program.terminate()
            program.wait(10)

        least = []
        for _ in range(3):
            other = subprocess.Popen([yardstick], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                time.sleep(3)
                for _ in range(2):
                    kib = resident_kib(other)
                    if kib is not None:
                        least.append(kib / 1024)
                    time.sleep(0.5)
            finally:
                other.terminate()
                other.wait(10)

    print(f"idle probe, {args.windows} windows of {args.seconds:g} s (min / median / max)")
    print(f"  looked at, the scene's life going {spread(looked_at[0], '%', 3)}")
    print(f"  idle, window open, scene resting  {spread(shown[0], '%', 3)}  "
          f"(over {total:g} s: {sum(shown[0]) / len(shown[0]):.3f} %)")
    print(f"  idle wake-ups, window open        {spread(shown[1], '/min', 0)}")
    print(f"  minimised                         {spread(hidden[0], '%', 3)}  "
          f"(over {total:g} s: {sum(hidden[0]) / len(hidden[0]):.3f} %)")
    print(f"  minimised wake-ups                {spread(hidden[1], '/min', 0)}")
    print(f"  widget program, windows placed    {len(placed)}")
    print(f"  widget program resident memory    {spread(rss, 'MiB')}")
    print(f"  widget program wake-ups           {spread(widget_wakeups, '/min', 0)}")
    print(f"  yardstick, four windows, resident {spread(least, 'MiB')}")
    print(f"  widget program / yardstick        {statistics.median(rss) / statistics.median(least):.2f} ratio")
    if retried:
        print(f"  ({retried} windows measured again: a thread ended inside them)")


if __name__ == "__main__":
    main()
