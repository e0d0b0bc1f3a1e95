"""A program that ends while the idle probe measures it: the probe names the
program and how it ended, and the table marks that program's rows failed
while the others keep their figures. Real processes through /bin/sh."""

import contextlib
import importlib.util
import io
import os
import stat
import subprocess
import sys
import tempfile
import types
import unittest

BENCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench")
# The bench scripts are run where they lie; their compiled copies stay out of the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, BENCH)

import launch_world  # noqa: E402


def load(name):
    spec = importlib.util.spec_from_file_location(name.replace("-", "_"), os.path.join(BENCH, name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


idle = load("idle-probe")
table = load("table")

ARGS = types.SimpleNamespace(windows=2, seconds=0.1, settle=0, rest=0)


def ending_on_input(script):
    """A /bin/sh program that runs `script` once its input closes."""
    return subprocess.Popen(["/bin/sh", "-c", "read line; " + script], stdin=subprocess.PIPE)


class ProbeEndTest(unittest.TestCase):
    def test_an_ended_program_is_named_with_how_it_ended(self):
        for script, told in (("kill -SEGV $$", "killed by SIGSEGV"), ("exit 3", "exit status 3")):
            with self.subTest(script=script):
                process = ending_on_input(script)
                usage = launch_world.Usage(process)
                process.stdin.close()
                # Ended but not reaped, as a crashed widget program is while the probe reads it:
                # its /proc entry is still there, without its memory.
                os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOWAIT)
                self.assertTrue(os.path.exists(f"/proc/{process.pid}"))
                for measure in (lambda: usage.window(0.01), lambda: idle.resident_mib(process)):
                    with self.assertRaises(launch_world.ProgramEnded) as caught:
                        measure()
                    self.assertEqual(str(caught.exception), f"sh ended during the measurement ({told})")
                process.wait()

    def test_the_widget_rows_fail_and_the_others_keep_their_figures(self):
        with tempfile.TemporaryDirectory() as folder:
            widgets = os.path.join(folder, "norvale-widgets")
            with open(widgets, "w", encoding="ascii") as out:
                out.write("#!/bin/sh\nkill -SEGV $$\n")
            os.chmod(widgets, stat.S_IRWXU)
            with contextlib.redirect_stderr(io.StringIO()):
                widget = idle.measured(idle.widget_figures, widgets, dict(os.environ), ARGS)
        self.assertIsInstance(widget, launch_world.ProgramEnded)

        program = ([0.01, 0.02], [0]), ([0.05, 0.07], [2, 3]), ([0.03, 0.04], [1, 1])
        lines = idle.report(program, widget, [40.0, 41.0], ARGS)
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            table.rows_of(lines, table.IDLE_ROWS)
        def row(what):
            return next(line for line in printed.getvalue().splitlines() if line.strip().startswith(what))

        failed = "FAILED (norvale-widgets ended during the measurement (killed by SIGSEGV))"
        for what in ("norvale-widgets, four widgets placed, resident", "norvale-widgets resident / the yardstick's",
                     "norvale-widgets wake-ups between timeline entries"):
            with self.subTest(row=what):
                self.assertIn(failed, row(what))
        self.assertIn("0.050 / 0.060 / 0.070 %", row("idle program, window open, scene resting"))
        self.assertIn("40.0 / 40.5 / 41.0 MiB", row("least Qt Widgets program, four small windows, resident"))


if __name__ == "__main__":
    unittest.main()
