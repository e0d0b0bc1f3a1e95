#!/usr/bin/python3
"""Scene probe: the Today scene's CPU per frame at 900 x 220 and its rest.

Runs bench nv_scene_frames under Xvfb with a window manager: 15 runs of 120
frames each while the scene moves, each run's 95th percentile of the CPU time
per frame; then the CPU share, wake-ups and running scene clocks over a rest
with the window hidden, and one with it minimised.

Usage: bench/scene-probe.py BUILD_DIR [--runs 15] [--frames 120] [--rest 20]
"""

import argparse
import os
import re
import subprocess

from launch_world import World, fail, spread


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--frames", type=int, default=120)
    parser.add_argument("--rest", type=int, default=20, help="seconds of each rest (default 20)")
    args = parser.parse_args()

    with World(args.build, window_manager=True) as world:
        binary = os.path.join(world.build, "bench/nv_scene_frames")
        world.require(binary)
        env = dict(world.env)
        env.pop("NORVALE_FIRST_PAINT", None)
        run = subprocess.run([binary, str(args.runs), str(args.frames), str(args.rest)], env=env,
                             capture_output=True, text=True, timeout=120 + args.runs * args.frames * 0.1 + 3 * args.rest,
                             check=False)
    if run.returncode != 0:
        fail("nv_scene_frames failed:\n" + run.stderr[-2000:])
    p95 = [float(v) for v in re.findall(r"^frame p95 (\S+)", run.stdout, re.MULTILINE)]
    rests = re.findall(r"^rest (\w+) (\S+) (\d+) (\d+)$", run.stdout, re.MULTILINE)
    print(f"scene probe, {args.runs} runs of {args.frames} frames at 900 x 220 (min / median / max)")
    print(f"  scene frame CPU, 95th percentile  {spread(p95, 'ms', 2)}")
    for what, share, wakeups, timers in rests:
        print(f"  scene {what:<10} over {args.rest} s  {float(share):.3f} %  {wakeups} wake-ups  {timers} clocks running")


if __name__ == "__main__":
    main()
