/*
 * Runs real commands through ProcessAdminRunner with a launcher that is plain /bin/sh, so the
 * waiting, ticking and result handling are exercised without a password prompt. The pkexec and
 * osascript launchers are checked as data only: the arguments they build and the results they take
 * for a cancel.
 */
#include "platform/AdminRunner.h"

#include <gtest/gtest.h>

using namespace nv::platform;

namespace {
// The cancel sign here is exit code 126 alone; the error text is ignored.
AdminLauncher directShell()
{
    return {"/bin/sh", [](const QString& text) { return QStringList{"-c", text}; },
            [](int code, const QByteArray&) { return code == 126; }};
}
} // namespace

TEST(AdminRunnerTest, WaitsForTheRunAndTicksMeanwhile)
{
    int ticks = 0;
    // The 0.6 second sleep leaves room for at least one tick while the command runs. Exit code 4
    // is not 126, so the outcome is a failure of the command, not a cancel.
    const AdminRunOutcome out = ProcessAdminRunner(directShell()).run("echo out; echo err >&2; sleep 0.6; exit 4",
                                                                      [&] { ++ticks; });
    EXPECT_TRUE(out.started);
    EXPECT_EQ(out.exitCode, 4);
    EXPECT_EQ(out.standardError, "err\n");
    EXPECT_FALSE(out.cancelled);
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(ProcessAdminRunner(directShell()).run("exit 126", {}).cancelled);
}

TEST(AdminRunnerTest, SaysWhenTheLauncherCannotStart)
{
    AdminLauncher missing = directShell();
    // Only the path changes. Its last part, pkexec, is still what the message and launcherName()
    // show.
    missing.program = "/nonexistent/pkexec";
    ProcessAdminRunner runner(missing);
    const AdminRunOutcome out = runner.run("true", {});
    EXPECT_FALSE(out.started);
    // In words a person reads, not the system call's.
    EXPECT_EQ(out.startError, "it is not installed on this computer (the package pkexec brings it)");
    EXPECT_EQ(runner.launcherName(), "pkexec");
}

TEST(AdminRunnerTest, EachLauncherHasItsOwnCallAndCancelSign)
{
    const AdminLauncher pk = AdminLauncher::pkexec();
    EXPECT_EQ(pk.program, "/usr/bin/pkexec");
    EXPECT_EQ(pk.arguments("exec x"), (QStringList{"/bin/sh", "-c", "exec x"}));
    // For pkexec the code decides, so 1 with a cancel text is no cancel. For osascript it is the
    // text, so 126 with no text is none either.
    EXPECT_TRUE(pk.cancelled(126, {}));
    EXPECT_TRUE(pk.cancelled(127, {}));
    EXPECT_FALSE(pk.cancelled(1, "User canceled"));

    const AdminLauncher osa = AdminLauncher::osascript();
    EXPECT_EQ(osa.arguments("s").last(), "s");
    EXPECT_EQ(osa.arguments("s").size(), 7);
    EXPECT_TRUE(osa.cancelled(1, "execution error: User canceled. (-128)"));
    EXPECT_FALSE(osa.cancelled(126, {}));
}
