#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace nv::platform;

namespace {

// Lets the event loop run until `done` or two seconds pass.
bool spinUntil(const bool& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done;
}

} // namespace

TEST(FirstPaintTest, RunsOnceAfterTheWindowIsExposedAndNeverBefore)
{
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    bool exposed = false;
    FirstPaint::after(&window, [&] {
        exposed = window.windowHandle() && window.windowHandle()->isExposed();
        ++runs;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";

    window.show();
    bool ran = false;
    FirstPaint::after(&window, [&] { ran = true; });
    ASSERT_TRUE(spinUntil(ran));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(exposed);

    // A window already on screen answers on the next turn; a second frame runs nothing again.
    bool late = false;
    FirstPaint::after(&window, [&] { late = true; });
    EXPECT_FALSE(late);
    EXPECT_TRUE(spinUntil(late));
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(FirstPaintTest, AWindowGoneBeforeItsFirstFrameRunsNothing)
{
    auto window = std::make_unique<QWidget>();
    bool ran = false;
    FirstPaint::after(window.get(), [&] { ran = true; });
    window->show();
    window.reset();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(ran);
}
