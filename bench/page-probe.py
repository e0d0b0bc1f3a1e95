#!/usr/bin/python3
"""Page-switch probe: how long each sidebar page takes to be shown and painted.

Launches `norvale` under Xvfb with a window manager and the engine stand-in,
with NORVALE_PAGE_TOUR=<rounds>: once its window has painted, the program
chooses every sidebar page in turn, round after round, and prints the time
from the choice until the page is painted and flushed ("page <tab> <ns>").
The first visit makes the page; it is counted like every other.

Usage: bench/page-probe.py BUILD_DIR [--rounds 15]
"""

import argparse
import os
import re
import select
import time

from launch_world import World, fail, launch, spread


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--rounds", type=int, default=15, help="visits of each page (default 15)")
    args = parser.parse_args()

    def tour(process):
        times, buffered = {}, b""
        deadline = time.monotonic() + 30 + 5 * args.rounds
        while time.monotonic() < deadline and b"page tour done" not in buffered:
            ready, _, _ = select.select([process.stderr], [], [], 1)
            if ready:
                chunk = os.read(process.stderr.fileno(), 65536)
                if not chunk:
                    break
                buffered += chunk
        if b"page tour done" not in buffered:
            fail("the page tour did not finish")
        for tab, ns in re.findall(rb"^page (\w+) (\d+|none)$", buffered, re.MULTILINE):
            times.setdefault(tab.decode(), []).append(None if ns == b"none" else int(ns) / 1e6)
        return times

    with World(args.build, window_manager=True) as world:
        env = dict(world.env, NORVALE_PAGE_TOUR=str(args.rounds))
        _, _, times = launch([world.app], env, 0, tour)

    print(f"page-switch probe, {args.rounds} visits of each page (min / median / max)")
    for tab, values in times.items():
        shown = [v for v in values if v is not None]
        missed = len(values) - len(shown)
        note = f"  ({missed} not painted)" if missed else ""
        print(f"  page {tab:<28} {spread(shown, 'ms') if shown else 'none'}{note}")


if __name__ == "__main__":
    main()
