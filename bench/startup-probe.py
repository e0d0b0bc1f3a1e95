#!/usr/bin/python3
"""Start-up probe: how much later than a minimal Qt Widgets program Norvale
puts its first window on screen, and how much memory it holds then.

Starts one Xvfb server and the engine stand-in (an installed engine with a day
under way, as scripts/run.sh does), then launches `norvale` and the minimal
program `nv_minimal_window` in turns. Both print "first paint <ns>" (monotonic
clock) once their first frame is out when NORVALE_FIRST_PAINT is set; the
time from launch to that line is each one's first paint. Resident memory
(VmRSS) is read from /proc once the window has painted and settled.

The machine is shared and noisy, so only the ratio of the two, taken in the
same run, counts; every figure is given as min / median / max.

Usage: bench/startup-probe.py BUILD_DIR [--runs 15] [--settle 1.0]
BUILD_DIR is a Release build configured with -DNV_DEV_OVERRIDES=ON
-DNV_BUILD_BENCH=ON (targets norvale, norvale-engine-sim, nv_minimal_window).
"""

import argparse
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def fail(message):
    print(f"startup-probe: {message}", file=sys.stderr)
    sys.exit(1)


def start_xvfb():
    """Xvfb picks a free display itself and writes its number to the pipe only
    once it accepts connections, so the first launch never races its start."""
    if not shutil.which("Xvfb"):
        fail("Xvfb is not installed (apt-get install xvfb)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    try:
        while time.monotonic() < deadline and not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 0.5)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
            elif server.poll() is not None:
                break
    finally:
        os.close(read_end)
    if not number.strip().isdigit():
        stop(server)
        fail("Xvfb did not start")
    return server, f":{number.strip().decode()}"


def start_sim(binary, engine_dir):
    sim = subprocess.Popen([binary, "--dir", engine_dir, "--port", "0"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    line = sim.stdout.readline()
    match = re.match(r"^listening on 127\.0\.0\.1:(\d+)$", line.strip())
    if not match:
        sim.kill()
        fail("the engine stand-in did not report its port")
    return sim, match.group(1)


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def launch(binary, env, settle, timeout=30):
    """Returns (ms to the first frame, VmRSS in KiB once settled)."""
    started = time.monotonic_ns()
    process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    painted = None
    buffered = b""
    deadline = time.monotonic() + timeout
    try:
        while painted is None and time.monotonic() < deadline:
            ready, _, _ = select.select([process.stderr], [], [], 0.5)
            if not ready:
                if process.poll() is not None:
                    break
                continue
            chunk = os.read(process.stderr.fileno(), 65536)
            if not chunk:
                break
            buffered += chunk
            match = re.search(rb"^first paint (\d+)$", buffered, re.MULTILINE)
            if match:
                painted = int(match.group(1))
        if painted is None and process.poll() == 0:
            # A running copy takes every later launch (one per user).
            fail(f"{os.path.basename(binary)} quit without a window: is Norvale already running? Quit it first.")
        if painted is None:
            fail(f"{os.path.basename(binary)} printed no first paint; its output:\n"
                 + buffered.decode(errors="replace")[-2000:])
        # Keep draining its output so a chatty log never blocks it.
        settle_end = time.monotonic() + settle
        while time.monotonic() < settle_end:
            ready, _, _ = select.select([process.stderr], [], [], max(0.0, settle_end - time.monotonic()))
            if ready and not os.read(process.stderr.fileno(), 65536):
                break
        rss = resident_kib(process.pid)
    finally:
        stop(process)
    return (painted - started) / 1e6, rss


def spread(values, unit, digits=1):
    return (f"{min(values):.{digits}f} / {statistics.median(values):.{digits}f} / "
            f"{max(values):.{digits}f} {unit}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--runs", type=int, default=15, help="launches of each program (default 15)")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds after the first frame before memory is read (default 1.0)")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    app = os.path.join(build, "src/app/norvale")
    sim_binary = os.path.join(build, "tools/engine-sim/norvale-engine-sim")
    minimal = os.path.join(build, "bench/nv_minimal_window")
    for binary in (app, sim_binary, minimal):
        if not os.access(binary, os.X_OK):
            fail(f"{binary} is missing; configure {build} with -DNV_DEV_OVERRIDES=ON -DNV_BUILD_BENCH=ON "
                 "and build norvale, norvale-engine-sim and nv_minimal_window")

    work = tempfile.mkdtemp(prefix="norvale-probe.")
    xvfb = sim = None
    try:
        xvfb, display = start_xvfb()
        engine_dir = os.path.join(work, "engine")
        home = os.path.join(work, "home")
        os.makedirs(engine_dir)
        os.makedirs(home)
        sim, port = start_sim(sim_binary, engine_dir)

        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")}
        env.update({
            "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "NORVALE_FIRST_PAINT": "1",
            "HOME": home, "XDG_DATA_HOME": home, "XDG_CONFIG_HOME": home, "XDG_CACHE_HOME": home,
            "XDG_RUNTIME_DIR": home, "NORVALE_ENGINE_DIR": engine_dir, "NORVALE_ENGINE_PORT": port,
        })

        # One launch each first warms the disk cache and lets the first run's files settle.
        launch(minimal, env, 0)
        launch(app, env, 0)
        ratios, app_ms, minimal_ms, app_rss, minimal_rss = [], [], [], [], []
        for _ in range(args.runs):
            base, base_rss = launch(minimal, env, args.settle)
            took, rss = launch(app, env, args.settle)
            minimal_ms.append(base)
            app_ms.append(took)
            ratios.append(took / base)
            if rss is not None:
                app_rss.append(rss / 1024)
            if base_rss is not None:
                minimal_rss.append(base_rss / 1024)
    finally:
        for process in (sim, xvfb):
            if process is not None:
                stop(process)
        shutil.rmtree(work, ignore_errors=True)

    print(f"start-up probe, {args.runs} launches each (min / median / max)")
    print(f"  first paint, norvale          {spread(app_ms, 'ms')}")
    print(f"  first paint, minimal Qt       {spread(minimal_ms, 'ms')}")
    print(f"  first paint ratio             {spread(ratios, 'x', 2)}")
    if app_rss:
        print(f"  resident memory, norvale      {spread(app_rss, 'MiB')}")
    if minimal_rss:
        print(f"  resident memory, minimal Qt   {spread(minimal_rss, 'MiB')}")


if __name__ == "__main__":
    main()
