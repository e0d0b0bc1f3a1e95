"""What the start-up scripts under bench/ share: a display (Xvfb), the engine
stand-in with an installed engine and a day under way (as scripts/run.sh
starts it), the environment a launch of Norvale gets there, and a launch that
waits for the first painted frame (NORVALE_FIRST_PAINT prints
"first paint <ns>", monotonic clock).
"""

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
    print(f"{os.path.basename(sys.argv[0])}: {message}", file=sys.stderr)
    sys.exit(1)


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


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


def start_sim(binary, engine_dir, extra=()):
    sim = subprocess.Popen([binary, "--dir", engine_dir, "--port", "0", *extra], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    line = sim.stdout.readline()
    match = re.match(r"^listening on 127\.0\.0\.1:(\d+)$", line.strip())
    if not match:
        sim.kill()
        fail("the engine stand-in did not report its port")
    return sim, match.group(1)


class World:
    """A display and an engine stand-in for the programs of one build folder;
    `env` is what every launch gets. Use as a context manager."""

    def __init__(self, build, sim_args=(), window_manager=False):
        """sim_args go to the engine stand-in; window_manager runs openbox on the
        display, so windows get focus and can be minimised."""
        self.build = os.path.abspath(build)
        self.sim_args = list(sim_args)
        self.window_manager = window_manager
        self._wm = None
        self.app = os.path.join(self.build, "src/app/norvale")
        self.sim_binary = os.path.join(self.build, "tools/engine-sim/norvale-engine-sim")
        self.env = None
        self._work = self._xvfb = self._sim = None

    def require(self, *binaries):
        for binary in binaries:
            if not os.access(binary, os.X_OK):
                fail(f"{binary} is missing; configure {self.build} with -DNV_DEV_OVERRIDES=ON "
                     "-DNV_BUILD_BENCH=ON and build norvale, norvale-engine-sim and nv_minimal_window")

    def __enter__(self):
        self.require(self.app, self.sim_binary)
        self._work = tempfile.mkdtemp(prefix="norvale-probe.")
        try:
            self._xvfb, display = start_xvfb()
            engine_dir = os.path.join(self._work, "engine")
            home = os.path.join(self._work, "home")
            os.makedirs(engine_dir)
            os.makedirs(home)
            self._sim, port = start_sim(self.sim_binary, engine_dir, self.sim_args)
            if self.window_manager:
                if not shutil.which("openbox"):
                    fail("openbox is not installed (scripts/setup.sh installs it)")
                self._wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(1)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")}
        self.display = display
        self.work = self._work
        self.env.update({
            "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "NORVALE_FIRST_PAINT": "1",
            "HOME": home, "XDG_DATA_HOME": home, "XDG_CONFIG_HOME": home, "XDG_CACHE_HOME": home,
            "XDG_RUNTIME_DIR": home, "NORVALE_ENGINE_DIR": engine_dir, "NORVALE_ENGINE_PORT": port,
        })
        return self

    def __exit__(self, *exc):
        for process in (self._wm, self._sim, self._xvfb):
            if process is not None:
                stop(process)
        shutil.rmtree(self._work, ignore_errors=True)
        return False


def drain(process, seconds):
    """Keeps reading a program's output for a while, so a chatty log never blocks it."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        ready, _, _ = select.select([process.stderr], [], [], max(0.0, end - time.monotonic()))
        if ready and not os.read(process.stderr.fileno(), 65536):
            break


def launch(command, env, settle, when_settled, timeout=30):
    """Starts `command` (a list; the program last), waits for its first painted
    frame and `settle` seconds more, calls `when_settled(process)` and stops it.
    Returns (monotonic ns of the first frame, launch time in ns, what
    when_settled returned)."""
    binary = os.path.basename(command[-1])
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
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
            fail(f"{binary} quit without a window: is Norvale already running? Quit it first.")
        if painted is None:
            fail(f"{binary} printed no first paint; its output:\n" + buffered.decode(errors="replace")[-2000:])
        drain(process, settle)
        result = when_settled(process)
    finally:
        stop(process)
    return painted, started, result


def cpu_and_wakeups(pid):
    """(ns on a CPU, voluntary context switches) summed over the process's
    threads: a thread that blocks and is woken again counts one switch."""
    ns = switches = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat", encoding="ascii") as f:
                ns += int(f.read().split()[0])
            with open(f"/proc/{pid}/task/{task}/status", encoding="ascii") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches += int(line.split()[1])
        except (OSError, ValueError, IndexError):
            continue
    return ns, switches


def resident_kib(process):
    try:
        with open(f"/proc/{process.pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def spread(values, unit, digits=1):
    return (f"{min(values):.{digits}f} / {statistics.median(values):.{digits}f} / "
            f"{max(values):.{digits}f} {unit}")
