#!/usr/bin/python3
"""Start-up order: writes the list of the program's functions that run from
launch until the window has painted and settled, for the linker to place
side by side (see cmake/NvStartupOrder.cmake).

Launches `norvale` the way the start-up probe does (Xvfb, the engine stand-in
with a day under way), with the Today scene and without it, under Valgrind's
call counter, asks it for its counts once the window has painted and
settled, and keeps the functions of the program itself, one symbol (as the
linker names it) per line: those both launches run, then those only one
runs, each part sorted so that a new list differs from the old only where
start-up changed. Run it on a Release build after a change that moves much of
what start-up runs, and commit the list.

Usage: bench/startup-order.py BUILD_DIR [--out src/app/startup-order.txt] [--settle 1.0]
BUILD_DIR is a Release build configured with -DNV_DEV_OVERRIDES=ON
-DNV_BUILD_BENCH=ON (targets norvale, norvale-engine-sim).
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from launch_world import World, fail, launch

HERE = os.path.dirname(os.path.abspath(__file__))


def program_functions(counts, program):
    """The functions of `program` a call-count file names, sorted."""
    names = set()
    current = None
    with open(counts, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("ob="):
                current = line[3:].strip()
            elif line.startswith("fn=") and current == program:
                # A trailing 'N marks a recursion level of the same function.
                name = re.sub(r"'\d+$", "", line[3:].strip())
                # What is not a linker symbol ("(below main)") cannot be placed.
                if re.fullmatch(r"[A-Za-z_.$][\w.$]*", name):
                    names.add(name)
    return sorted(names)


def with_clones(names, program):
    """`names` and the compiler's clones of them in `program` ("f.isra.0",
    "f.constprop.1", "f.part.0"): the call counter names a clone by the function
    it was made from, so the list would miss the copy start-up really runs."""
    listed = set(names)
    symbols = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True,
                             text=True).stdout.split()
    clones = {s for s in symbols if "." in s and re.sub(r"(\.(isra|constprop|part)\.\d+)+$", "", s) in listed}
    return sorted(listed | clones)


def finished(path, seconds=30):
    """`path` once the counter has written all of it (it ends with the totals)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path):
            with open(path, "rb") as counts:
                if counts.read().rstrip().rsplit(b"\n", 1)[-1].startswith(b"totals:"):
                    return path
        time.sleep(0.1)
    fail("the call counter wrote no counts")


def launch_functions(build, work, settle, scene):
    """The program's functions one launch runs until it has painted and
    settled; without the scene, the layout flag that turns it off is known
    from the start (as bench/startup-probe.py launches it)."""
    counts = os.path.join(work, "counts-scene" if scene else "counts-plain")
    gate = os.path.join(work, "gate.json")
    with open(gate, "w", encoding="utf-8") as out:
        json.dump({"known": True, "status": "none", "flags": {"mac_v3_today": scene}}, out)
    with World(build, sim_args=["--update-gate", gate]) as world:
        env = dict(world.env, NORVALE_LAYOUT_FLAGS=json.dumps({"mac_v3_today": scene}))
        command = ["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no",
                   "--compress-pos=no", f"--callgrind-out-file={counts}", world.app]

        def take_counts(process):
            subprocess.run(["callgrind_control", "--dump", str(process.pid)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return finished(counts + ".1")

        # A launch first, as the start-up probe makes one: a later start reads what the first
        # left (its crash marker, the prompts it stored) and runs code the very first does not.
        launch([world.app], env, settle, lambda process: None)
        # Under the counter the program runs many times slower than on its own.
        _, _, dumped = launch(command, env, settle * 5, take_counts, timeout=300)
        return with_clones(program_functions(dumped, os.path.realpath(world.app)), world.app)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "src", "app", "startup-order.txt"),
                        help="where the list goes (default src/app/startup-order.txt)")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds after the first frame before the counts are taken (default 1.0)")
    args = parser.parse_args()
    for tool in ("valgrind", "callgrind_control"):
        if not shutil.which(tool):
            fail(f"{tool} is not installed (apt-get install valgrind)")

    work = tempfile.mkdtemp(prefix="norvale-order.")
    try:
        with_scene = launch_functions(args.build, work, args.settle, scene=True)
        without = launch_functions(args.build, work, args.settle, scene=False)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for functions in (with_scene, without):
        if len(functions) < 100:
            fail(f"only {len(functions)} of the program's functions ran: not a launch to learn from")

    # What both launches run first, then what only the launch without the scene
    # runs, then the scene's own: each launch then runs one unbroken stretch from
    # the front, and one without the scene keeps the scene's code out of memory.
    both = sorted(set(with_scene) & set(without))
    rest = sorted(set(without) - set(with_scene)) + sorted(set(with_scene) - set(without))
    with open(args.out, "w", encoding="ascii") as out:
        out.write("# The functions norvale runs from launch to its first painted window; the linker\n"
                  "# places them together, those a launch without the Today scene runs too first.\n"
                  "# Written by bench/startup-order.py.\n")
        out.write("\n".join(both + rest) + "\n")
    print(f"{len(both) + len(rest)} functions written to {os.path.relpath(args.out)} ({len(rest)} for one launch only)")


if __name__ == "__main__":
    main()
