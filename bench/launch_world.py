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
    once it accepts connections, so the first launch never races its start.
    It keeps its state when its last client goes, as a desktop's server does:
    otherwise it resets after every launch here, and a program that connects
    early waits for that reset (about 17 ms) on some launches and not others."""
    if not shutil.which("Xvfb"):
        fail("Xvfb is not installed (apt-get install xvfb)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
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
                     "-DNV_BUILD_BENCH=ON and build norvale, norvale-engine-sim and the bench folder's programs")

    def __enter__(self):
        self.require(self.app, self.sim_binary)
        self._work = tempfile.mkdtemp(prefix="norvale-probe.")
        try:
            self._xvfb, display = start_xvfb()
            engine_dir = os.path.join(self._work, "engine")
            home = os.path.join(self._work, "home")
            os.makedirs(engine_dir)
            # The runtime folder must be private, or Qt falls back to one shared by every
            # probe of this user, and a launch hands itself to another probe's copy.
            os.makedirs(home, mode=0o700)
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


def thread_counters(pid):
    """{(thread id, start time): (ns on a CPU, voluntary context switches)} of
    the process's live threads, or None once it has ended. The start time tells
    a thread from a later one given the same id."""
    counters = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/stat", encoding="ascii") as f:
                stat = f.read()
            # The fields after the name, which may hold spaces; the start time is the 22nd field.
            started = int(stat[stat.rindex(")") + 2:].split()[19])
            with open(f"/proc/{pid}/task/{task}/schedstat", encoding="ascii") as f:
                ns = int(f.read().split()[0])
            switches = None
            with open(f"/proc/{pid}/task/{task}/status", encoding="ascii") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches = int(line.split()[1])
        except (OSError, ValueError, IndexError):
            continue  # it ended while being read
        if switches is not None:
            counters[(task, started)] = (ns, switches)
    return counters


def group_cpu_ns(pid):
    """CPU time of the whole process, ended threads included, in clock ticks
    (coarse: only a check on the threads' own finer counters)."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as f:
            stat = f.read()
        fields = stat[stat.rindex(")") + 2:].split()
        return (int(fields[11]) + int(fields[12])) * 1e9 / os.sysconf("SC_CLK_TCK")
    except (OSError, ValueError, IndexError):
        return None


def status_text(status):
    """A program's end in words: "exit status 3", "killed by SIGSEGV"."""
    if status is None:
        return "its status unknown"
    if status < 0:
        try:
            return f"killed by {signal.Signals(-status).name}"
        except ValueError:
            return f"killed by signal {-status}"
    return f"exit status {status}"


class ProgramEnded(Exception):
    """A measured program ended before its measurement did; `program` is its
    file name, `status` its Popen return code (negative: the signal)."""

    def __init__(self, program, status):
        self.program = program
        self.status = status
        super().__init__(f"{program} ended during the measurement ({status_text(status)})")


def require_running(process):
    """Raises ProgramEnded once `process` (a Popen) has ended. A program that
    has ended but is not yet reaped still has its /proc entry, without its
    memory and with its counters frozen, so /proc alone does not tell."""
    if process.poll() is not None:
        raise ProgramEnded(os.path.basename(process.args[0]), process.returncode)


class Usage:
    """CPU time and wake-ups (voluntary context switches: a thread that blocks
    and is woken again counts one) of all a process's threads, window by
    window. A thread's counters go with it when it ends, so a window in which
    one ended is measured again, and so is one in which the process as a whole
    used more CPU than its live threads show (a thread that came and went
    inside it). Threads that began in a window count from nothing. The
    process ending raises ProgramEnded."""

    TRIES = 10

    def __init__(self, process):
        self.process = process
        self.retried = 0
        self._before = self._read()

    def _read(self):
        require_running(self.process)
        pid = self.process.pid
        threads, group = thread_counters(pid), group_cpu_ns(pid)
        require_running(self.process)
        if threads is None or group is None:
            raise ProgramEnded(os.path.basename(self.process.args[0]), self.process.poll())
        return threads, group

    def window(self, seconds):
        """(ns on a CPU, wake-ups) over the next `seconds`."""
        tick = 1e9 / os.sysconf("SC_CLK_TCK")
        for _ in range(self.TRIES):
            (threads, group) = self._before
            time.sleep(seconds)
            self._before = after = self._read()
            if any(key not in after[0] for key in threads):
                self.retried += 1
                continue
            ns = sum(now[0] - threads.get(key, (0, 0))[0] for key, now in after[0].items())
            switches = sum(now[1] - threads.get(key, (0, 0))[1] for key, now in after[0].items())
            # utime and stime are each rounded down to a tick.
            if after[1] - group > ns + 3 * tick:
                self.retried += 1
                continue
            return ns, switches
        fail(f"threads kept ending in every one of {self.TRIES} windows of {seconds:g} s")


def resident_kib(process):
    """VmRSS of a running process (a Popen) in KiB; None once it has ended."""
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
