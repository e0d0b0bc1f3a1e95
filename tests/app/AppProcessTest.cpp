// The tests' own handle on the running program: a program that has ended is
// said at once, with how it ended and the end of what it printed, instead of
// a wait that runs out.
#include "AppProcess.h"
#include "XServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Norvale's place taken by a shell that prints a line and ends as told.
void endsAs(nv::test::AppProcess& app, const QString& ending)
{
    app.setAppProgram(QStringLiteral("/bin/sh"));
    app.setAppArguments({QStringLiteral("-c"), QStringLiteral("echo last words; ") + ending});
}

} // namespace

TEST(AppProcessTest, AWaitForAProgramThatEndedSaysHowItEndedAtOnce)
{
    struct Case {
        const char* ending;
        const char* told;
    };
    for (const Case& c : {Case{"exit 3", "exited with status 3"}, Case{"kill -SEGV $$", "died of a signal"}}) {
        SCOPED_TRACE(c.ending);
        nv::test::AppProcess app;
        endsAs(app, QString::fromLatin1(c.ending));
        ASSERT_TRUE(app.start());
        QElapsedTimer clock;
        clock.start();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(app.waitFor("working window on screen", 60000));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_LT(clock.elapsed(), 30000) << "the wait ends with the program, not with its time";
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
        EXPECT_NE(said.find("working window on screen"), std::string::npos) << said;
        EXPECT_NE(said.find("last words"), std::string::npos) << said;
    }
}

TEST(AppProcessTest, AWaitForAWindowGivesUpWhenItsProgramHasEnded)
{
    if (!nv::test::XServer::available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    nv::test::XServer x;
    ASSERT_TRUE(x.started());
    nv::test::AppProcess app;
    endsAs(app, QStringLiteral("sleep 0.2; exit 1"));
    app.showOn(x);
    ASSERT_TRUE(app.start());
    QElapsedTimer clock;
    clock.start();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(x.windowShown(QStringLiteral("Norvale"), 60000));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_NE(said.find("exited with status 1"), std::string::npos) << said;
    EXPECT_NE(said.find("last words"), std::string::npos) << said;
}

TEST(AppProcessTest, AProgramThatRunsButNeverGetsThereIsSaidToStillRun)
{
    nv::test::AppProcess app;
    endsAs(app, QStringLiteral("exec sleep 600"));
    ASSERT_TRUE(app.start());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app.waitFor("working window on screen", 10000));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("still runs, but did not print \"working window on screen\" in time"), std::string::npos) << said;
}
