#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace nv::platform;

namespace {

// Lets the event loop run until `done()` holds or two seconds pass.
template <typename Done>
bool spinUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool spinUntil(const bool& done)
{
    return spinUntil([&done] { return done; });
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

// Work that came in while the first frame was drawn (an engine answer) waits behind it:
// the first frame's moment is when it went out, not once that work is done.
TEST(FirstPaintTest, RunsAheadOfWorkQueuedWhileTheFrameWasDrawn)
{
    QWidget window;
    window.resize(200, 100);
    QStringList order;
    FirstPaint::after(&window, [&] { order << QStringLiteral("first frame"); });
    window.show();
    ASSERT_TRUE(window.windowHandle());
    // Watches the same expose and queues its work then, ahead of the first frame's callback.
    struct QueueOnExpose : QObject {
        QStringList* order = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Expose)
                QMetaObject::invokeMethod(qApp, [list = order] { *list << QStringLiteral("other work"); },
                                          Qt::QueuedConnection);
            return false;
        }
    } queue;
    queue.order = &order;
    window.windowHandle()->installEventFilter(&queue);
    const bool both = spinUntil([&order] { return order.size() >= 2; });
    window.windowHandle()->removeEventFilter(&queue);
    ASSERT_TRUE(both) << order.join(u',').toStdString();
    EXPECT_EQ(order.join(u',').toStdString(), "first frame,other work");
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
