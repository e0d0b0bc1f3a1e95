// Bringing the program forward on a real X11 desktop (Xvfb with openbox)
// while its window is minimised and the program has not heard so yet (the
// window manager's word still waits to be read): the window is shown again.
// The test runs itself again on the display as the program, which stops
// reading the display while the window is minimised.
#include "HelperDesktop.h"
#include "support/Patience.h"

#include "gui/shell/AppActivation.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using nv::test::DisplayHelper;

namespace {
const char* const kAwayTitle = "nv-away";
}

TEST(AppActivationX11Program, MinimisedWindow)
{
    if (DisplayHelper::role() != QLatin1String("minimised"))
        GTEST_SKIP() << "only as the program on the test's display";
    QWidget w;
    w.setWindowTitle(QLatin1String(kAwayTitle));
    w.resize(320, 200);
    w.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.windowHandle()->isExposed(); }, 20000));
    DisplayHelper::say("exposed");
    // Minimised meanwhile.
    DisplayHelper::awaitTold();
    const auto unheard = [&] { return w.isVisible() && !w.isMinimized() && w.windowHandle()->isExposed(); };
    ASSERT_TRUE(unheard());
    nv::AppActivation::foreground();
    // Posted after what foreground() queued, it runs after it: only the queued
    // calls run, nothing the display said.
    bool queuedRan = false;
    QTimer::singleShot(0, qApp, [&] { queuedRan = true; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ASSERT_TRUE(queuedRan);
    ASSERT_TRUE(unheard()) << "the display's word was read first";
    DisplayHelper::say("brought");
    ASSERT_TRUE(DisplayHelper::runUntilTold());
}

class AppActivationX11Test : public nv::test::HelperDesktop {};

TEST_F(AppActivationX11Test, AWindowMinimisedBeforeTheProgramHeardSoComesBackWhenBroughtForward)
{
    ASSERT_NO_FATAL_FAILURE(
        start(QStringLiteral("minimised"), QStringLiteral("AppActivationX11Program.MinimisedWindow"), "exposed"));
    ASSERT_TRUE(x->windowShown(QLatin1String(kAwayTitle)));
    ASSERT_TRUE(x->minimizeWindow(QLatin1String(kAwayTitle)));
    ASSERT_TRUE(x->windowGone(QLatin1String(kAwayTitle)));

    ASSERT_TRUE(program->tell());
    ASSERT_TRUE(program->waitFor("brought")) << program->said().constData();
    EXPECT_TRUE(x->windowShown(QLatin1String(kAwayTitle)));
    EXPECT_TRUE(program->passes()) << program->said().constData();
}
