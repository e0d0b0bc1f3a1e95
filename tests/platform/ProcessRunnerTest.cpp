/*
 * Runs real programs to check what the result reports for a non-zero exit, a program that cannot
 * start and one that outlasts its time limit.
 */
#include "platform/ProcessRunner.h"

#include <gtest/gtest.h>

using namespace nv::platform;

TEST(ProcessRunnerTest, RunsAProgramWithArgumentsEnvironmentAndInput)
{
    ProcessRequest req;
    req.program = "/bin/sh";
    // After -c and the script, "sh" becomes $0 and "arg" becomes $1. The line read from the input
    // comes first, so the output is "in env arg".
    req.arguments = {"-c", "read line; echo \"$line $NV_WORD $1\"; echo oops >&2; exit 3", "sh", "arg"};
    req.environment.insert("NV_WORD", "env");
    req.input = "in\n";
    const ProcessResult r = QProcessRunner().run(req);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.succeeded());
    EXPECT_EQ(r.standardOutput, "in env arg\n");
    EXPECT_EQ(r.standardError, "oops\n");
}

TEST(ProcessRunnerTest, ReportsAMissingProgramAndATimeout)
{
    ProcessRequest missing;
    missing.program = "/nonexistent/program";
    EXPECT_FALSE(QProcessRunner().run(missing).started);

    ProcessRequest slow;
    slow.program = "/bin/sleep";
    slow.arguments = {"5"};
    slow.timeoutMs = 200;
    const ProcessResult r = QProcessRunner().run(slow);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.succeeded());
}
