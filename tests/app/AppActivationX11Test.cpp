// Bringing the program forward on a real X11 desktop (Xvfb with openbox)
// while its window is minimised and the program has not heard so yet (the
// window manager's word still waits to be read): the window is shown again,
// and a sheet opened over it meanwhile comes back over it.
// The test runs itself again on the display as the program, which stops
// reading the display while the window is minimised.
#include "HelperDesktop.h"
#include "support/Patience.h"
#include "support/Screens.h"

#include "gui/shell/AppActivation.h"
#include "gui/today/TodayScreen.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using nv::test::DisplayHelper;

namespace {
const char* const kAwayTitle = "nv-away";
const char* const kSheetTitle = "nv-sheet";
const QColor kWindowColour(200, 40, 40);
const QColor kSheetColour(40, 40, 200);

void fill(QWidget& w, const QColor& colour)
{
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, colour);
    w.setPalette(palette);
    w.setAutoFillBackground(true);
}

// The window the test minimises, shown on the display; the test is told once it is.
void showAway(QWidget& w)
{
    w.setWindowTitle(QLatin1String(kAwayTitle));
    w.resize(480, 360);
    fill(w, kWindowColour);
    w.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.windowHandle()->isExposed(); }, 20000));
    DisplayHelper::say("exposed");
}
} // namespace

TEST(AppActivationX11Program, MinimisedWindow)
{
    if (DisplayHelper::role() != QLatin1String("minimised"))
        GTEST_SKIP() << "only as the program on the test's display";
    QWidget w;
    ASSERT_NO_FATAL_FAILURE(showAway(w));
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

// A sheet opened over a window the window manager minimised before the
// program heard so: before the program is brought forward, or after it as an
// address opens Focus Lock (the program forward, the sheet once the request's
// wait is over).
TEST(AppActivationX11Program, SheetOverMinimisedWindow)
{
    if (DisplayHelper::role() != QLatin1String("sheet"))
        GTEST_SKIP() << "only as the program on the test's display";
    QWidget w;
    ASSERT_NO_FATAL_FAILURE(showAway(w));
    // Minimised meanwhile.
    const QByteArray order = DisplayHelper::awaitTold();
    auto* sheet = new QDialog(&w);
    sheet->setWindowTitle(QLatin1String(kSheetTitle));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->resize(240, 160);
    fill(*sheet, kSheetColour);
    if (order == "foreground-first") {
        nv::AppActivation::foreground();
        QTimer::singleShot(nv::TodayScreen::kRequestDelayMs, sheet, &QDialog::open);
    } else {
        sheet->open();
        nv::AppActivation::foreground();
    }
    DisplayHelper::say("asked");
    ASSERT_TRUE(DisplayHelper::runUntilTold());
}

TEST_F(AppActivationX11Test, ASheetOverAWindowMinimisedBeforeTheProgramHeardSoComesForwardOverTheWindow)
{
    for (const QByteArray& order : {QByteArray("sheet-first"), QByteArray("foreground-first")}) {
        SCOPED_TRACE(order.constData());
        ASSERT_NO_FATAL_FAILURE(
            start(QStringLiteral("sheet"), QStringLiteral("AppActivationX11Program.SheetOverMinimisedWindow"), "exposed"));
        ASSERT_TRUE(x->windowShown(QLatin1String(kAwayTitle)));
        ASSERT_TRUE(x->minimizeWindow(QLatin1String(kAwayTitle)));
        ASSERT_TRUE(x->windowGone(QLatin1String(kAwayTitle)));

        ASSERT_TRUE(program->tell(order));
        ASSERT_TRUE(program->waitFor("asked")) << program->said().constData();
        EXPECT_TRUE(x->windowShown(QLatin1String(kAwayTitle)));
        EXPECT_TRUE(x->windowShown(QLatin1String(kSheetTitle)));
        // As a person sees it: the window's corner, and the sheet's middle over
        // it. The window manager may still be drawing them back in place.
        QImage shot;
        const auto seen = [&] {
            const QRect window = x->windowGeometry(QLatin1String(kAwayTitle), 2000);
            const QRect sheet = x->windowGeometry(QLatin1String(kSheetTitle), 2000);
            shot = x->grab(QSize(1280, 860));
            const QPoint corner = window.topLeft() + QPoint(4, 4);
            return shot.rect().contains(corner) && shot.rect().contains(sheet.center()) && window.contains(sheet.center())
                && shot.pixelColor(corner) == kWindowColour
                && shot.pixelColor(sheet.center()) == kSheetColour;
        };
        EXPECT_TRUE(nv::test::waitUntil(seen, 10000)) << "the sheet is not shown over the window";
        shot.save(nv::test::screensDir() + QStringLiteral("/sheet-over-minimised-") + QLatin1String(order)
                  + QStringLiteral(".png"));
        EXPECT_TRUE(program->passes()) << program->said().constData();
        program.reset();
        x.reset();
    }
}
