// The running program on a stand-in whose update gate says this version is
// no longer supported: the whole window is the required update until the
// gate clears, and the program answers throughout.
#include "AppProcess.h"

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
TEST(RequiredUpdateTest, ARequiredGateFillsTheWindowUntilItClears)
{
    nv::test::TempDir dir;
    const QString gate = dir.write(QStringLiteral("gate.json"), R"({"status":"required","version":"9.1.0"})");
    nv::test::AppProcess app;
    // Asked every second rather than every quarter of an hour.
    app.setAppEnv(QStringLiteral("NORVALE_GATE_SECONDS"), QStringLiteral("1"));
    ASSERT_TRUE(app.start(54, {QStringLiteral("--update-gate"), gate}));
    EXPECT_TRUE(app.waitFor("required update on screen", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000));

    app.clearSeen();
    dir.write(QStringLiteral("gate.json"), R"({"status":"none"})");
    EXPECT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000));
}

TEST(RequiredUpdateTest, ReleaseNotesLeaveTheWorkingWindow)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54, {QStringLiteral("--update-gate"), QStringLiteral("notes")}));
    EXPECT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("linked true", 20000)) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("required update on screen"));
}
#endif
