/*
 * Brings up display, window manager and program in that order, each step needing the one before.
 */
#include "RunningOnDesktop.h"

namespace nv::test {

void RunningOnDesktop::SetUp()
{
    if (!XServer::available() || !XServer::windowManagerAvailable())
        GTEST_SKIP() << "needs Xvfb, xdotool and openbox";
}

// A failed ASSERT returns only from here, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
// stop too.
void RunningOnDesktop::start()
{
    x.emplace();
    ASSERT_TRUE(x->started());
    ASSERT_TRUE(x->startWindowManager()) << x->windowManagerTrouble().toStdString();
    app.showOn(*x);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("working window on screen", 60000)) << app.seen().constData();
}

} // namespace nv::test
