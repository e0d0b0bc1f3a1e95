// The running program on a stand-in whose update gate says this version is
// no longer supported: the whole window is the required update, and the
// program still answers.
#include "AppProcess.h"

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
TEST(RequiredUpdateTest, ARequiredGateFillsTheWindowOfTheRunningProgram)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54, {QStringLiteral("--update-gate"), QStringLiteral("required")}));
    EXPECT_TRUE(app.waitFor("required update on screen", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000));
}

TEST(RequiredUpdateTest, WithoutAGateTheWorkingWindowStays)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54, {QStringLiteral("--update-gate"), QStringLiteral("notes")}));
    EXPECT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("linked true", 20000)) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("required update on screen"));
}
#endif
