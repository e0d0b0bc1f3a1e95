// The running program on a stand-in that has no engine installed, as
// `scripts/run.sh --no-engine` starts it: the first run is what shows.
#include "AppProcess.h"

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
TEST(FirstRunTest, WithoutAnEngineTheWindowOpensOnTheFirstRun)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54, {QStringLiteral("--not-installed")}));
    EXPECT_TRUE(app.waitFor("installed false", 15000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("first run on screen", 15000)) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000));
}
#endif
