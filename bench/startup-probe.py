#!/usr/bin/python3
"""Start-up probe: how much later than two yardsticks Norvale puts its first
window on screen, and how much memory it holds then.

Starts one Xvfb server and the engine stand-in (an installed engine with a day
under way, as scripts/run.sh does), then launches in turns `norvale`, the
minimal program `nv_minimal_window` (one line in Qt's default face) and
`nv_same_text_window` (the product's faces registered as Norvale registers
them, and one line in each face and size Norvale's first window draws). All
print "first paint <ns>" (monotonic clock) once their first frame is out when
NORVALE_FIRST_PAINT is set; the time from launch to that line is each one's
first paint. Resident memory
(VmRSS) is read from /proc once the window has painted and settled. Then it
launches `norvale` as often again with the Today scene turned off (the update
gate's layout flag, known from the start through NORVALE_LAYOUT_FLAGS), for
the memory without the scene.

The machine is shared and noisy, so only the ratios, taken in the same run,
count: the one to the same-text yardstick is the goal, the one to the minimal
program is given for information; every figure is given as min / median / max.

Usage: bench/startup-probe.py BUILD_DIR [--runs 15] [--settle 1.0]
BUILD_DIR is a Release build configured with -DNV_DEV_OVERRIDES=ON
-DNV_BUILD_BENCH=ON (targets norvale, norvale-engine-sim, nv_minimal_window, nv_same_text_window).
"""

import argparse
import json
import os
import tempfile

from launch_world import World, launch, resident_kib, spread


def measure(binary, env, settle):
    """Returns (ms to the first frame, VmRSS in KiB once settled)."""
    painted, started, rss = launch([binary], env, settle, resident_kib)
    return (painted - started) / 1e6, rss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--runs", type=int, default=15, help="launches of each program (default 15)")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds after the first frame before memory is read (default 1.0)")
    args = parser.parse_args()

    ratios, same_ratios, app_ms, minimal_ms, same_ms = [], [], [], [], []
    app_rss, minimal_rss, plain_rss = [], [], []
    with World(args.build) as world:
        minimal = os.path.join(world.build, "bench/nv_minimal_window")
        same = os.path.join(world.build, "bench/nv_same_text_window")
        world.require(minimal, same)
        # One launch each first warms the disk cache and lets the first run's files settle.
        for program in (minimal, same, world.app):
            measure(program, world.env, 0)
        for _ in range(args.runs):
            base, base_rss = measure(minimal, world.env, args.settle)
            same_text, _ = measure(same, world.env, 0)
            took, rss = measure(world.app, world.env, args.settle)
            minimal_ms.append(base)
            same_ms.append(same_text)
            app_ms.append(took)
            ratios.append(took / base)
            same_ratios.append(took / same_text)
            if rss is not None:
                app_rss.append(rss / 1024)
            if base_rss is not None:
                minimal_rss.append(base_rss / 1024)

    with tempfile.TemporaryDirectory(prefix="norvale-gate.") as folder:
        gate = os.path.join(folder, "gate.json")
        with open(gate, "w", encoding="utf-8") as out:
            json.dump({"known": True, "status": "none", "flags": {"mac_v3_today": False}}, out)
        with World(args.build, sim_args=["--update-gate", gate]) as world:
            # The engine's answer may come after the first frame: the program starts with the flag
            # already off, so the scene never draws (and never loads its pictures).
            env = dict(world.env, NORVALE_LAYOUT_FLAGS=json.dumps({"mac_v3_today": False}))
            measure(world.app, env, 0)
            for _ in range(args.runs):
                _, rss = measure(world.app, env, args.settle)
                if rss is not None:
                    plain_rss.append(rss / 1024)

    print(f"start-up probe, {args.runs} launches each (min / median / max)")
    print(f"  first paint, norvale          {spread(app_ms, 'ms')}")
    print(f"  first paint, minimal Qt       {spread(minimal_ms, 'ms')}")
    print(f"  first paint, same text        {spread(same_ms, 'ms')}")
    print(f"  first paint ratio, same text  {spread(same_ratios, 'x', 2)}")
    print(f"  first paint ratio, minimal Qt {spread(ratios, 'x', 2)}")
    if app_rss:
        print(f"  resident memory, norvale      {spread(app_rss, 'MiB')}")
    if plain_rss:
        print(f"  resident memory, no scene     {spread(plain_rss, 'MiB')}")
    if minimal_rss:
        print(f"  resident memory, minimal Qt   {spread(minimal_rss, 'MiB')}")


if __name__ == "__main__":
    main()
