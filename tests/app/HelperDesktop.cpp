/*
 * Skips the test where no desktop can be had; otherwise starts the display, its window manager and
 * the helper, each needing the one before.
 */
#include "HelperDesktop.h"

namespace nv::test {

void HelperDesktop::SetUp()
{
    if (!DisplayHelper::role().isEmpty())
        GTEST_SKIP() << "a helper runs only its own test";
    if (!XServer::available() || !XServer::windowManagerAvailable())
        GTEST_SKIP() << "needs Xvfb, xdotool and openbox";
}

void HelperDesktop::start(const QString& role, const QString& test, const QByteArray& word)
{
    // A failed ASSERT returns only from start(), so a caller must check HasFatalFailure() before
    // using `program`, which may still be empty.
    x.emplace();
    ASSERT_TRUE(x->started());
    ASSERT_TRUE(x->startWindowManager()) << x->windowManagerTrouble().toStdString();
    program.emplace(*x, role, test);
    ASSERT_TRUE(program->started());
    ASSERT_TRUE(program->waitFor(word)) << program->said().constData();
}

} // namespace nv::test
