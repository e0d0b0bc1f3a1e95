/*
 * Shows toasts through a center and checks the view that the attached host creates, places, reuses
 * and removes. The center holds the current toast and the host follows it, so the tests act on the
 * center and read the result from the host. Positions are read after finishAnimation, which
 * settles the entry movement. The center's scheduler is replaced by one that drops its callbacks,
 * so no timed step runs during a test.
 */
#include "gui/kit/NVToastHost.h"
#include "gui/kit/NVToastView.h"
#include "gui/kit/NVScope.h"
#include "core/kit/SaveTroubleToast.h"
#include "gui/design/AppFonts.h"

#include "support/Screens.h"
#include "support/TextSizeLooks.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

NVToast toast(const QString& lead, const QString& text)
{
    NVToast t;
    t.lead = lead;
    t.text = text;
    return t;
}

TEST(NVToastHostTest, ShowsAtTheBottomReplacesInPlaceAndHidesOnTap)
{
    NVToastCenter center;
    // The callback is never called, so here the toast changes only through another show or the
    // tap.
    center.setScheduler([](int, QObject*, std::function<void()>) {});
    QWidget window;
    window.resize(800, 500);
    nvScope(&window, {.dark = false});
    NVToastHost* host = NVToastHost::attach(&window, center);
    window.show();
    EXPECT_EQ(host->view(), nullptr);

    center.show(toast(QStringLiteral("Door opened."), QStringLiteral("YouTube is open for 3 minutes.")));
    ASSERT_NE(host->view(), nullptr);
    host->finishAnimation();
    NVToastView* view = host->view();
    // The body is given in the view's coordinates, so the view's position is added to compare it
    // with the window.
    const QRectF body = view->bodyRect().translated(view->pos());
    EXPECT_NEAR(body.bottom(), 500 - NVToastHost::kBottom, 1);
    // Half of the window's width of 800.
    EXPECT_NEAR(body.center().x(), 400, 1);
    test::saveScreen(&window, QStringLiteral("kit-toast-host"));

    center.show(toast(QStringLiteral("Saved."), QStringLiteral("Your limits are in place.")));
    EXPECT_EQ(host->view(), view); // the same view, new words
    EXPECT_EQ(view->toast().lead, QStringLiteral("Saved."));

    QTest::mouseClick(view, Qt::LeftButton, {}, view->bodyRect().center().toPoint());
    // The center forgets the toast at once, while the view may still be on its way out.
    EXPECT_FALSE(center.current().has_value());
    // qWait keeps the event loop running, which the view needs in order to finish leaving and be
    // removed.
    QTest::qWait(600);
    EXPECT_EQ(host->view(), nullptr);
}

TEST(NVToastHostTest, LongSentencesWrapWithinTheWidthAndGrowInHeight)
{
    // These views have neither host nor window, so the body must have its size from construction.
    NVToastView shortOne(toast(QStringLiteral("Done."), QStringLiteral("Saved.")));
    NVToastView longOne(toast(QStringLiteral("Money added."),
                              QStringLiteral("Ten dollars are now in your wallet and ready whenever you need "
                                             "a little more time on the sites that you chose to limit.")));
    EXPECT_LE(longOne.bodyRect().width(), NVToastView::kMaxWidth);
    // Word wrap leaves some room at the end of a line, but a long text should still use nearly the
    // whole width.
    EXPECT_GT(longOne.bodyRect().width(), NVToastView::kMaxWidth - 60);
    EXPECT_GT(longOne.bodyRect().height(), shortOne.bodyRect().height() * 1.8);
    EXPECT_LT(shortOne.bodyRect().width(), 200);
}

// The settings file Norvale keeps as it is: its long path, one word without
// spaces, still wraps within the toast.
TEST(NVToastHostTest, ASaveTroubleToastWithItsFilePathStaysWithinTheWidth)
{
    // Registered before any text is measured, because the wrapping depends on the font's widths.
    AppFonts::registerAll();
    QWidget window;
    window.resize(800, 260);
    nvScope(&window, {.dark = false});
    NVToastCenter center;
    center.setScheduler([](int, QObject*, std::function<void()>) {});
    NVToastHost* host = NVToastHost::attach(&window, center);
    window.show();
    center.show(SaveTroubleToast::unreadable(QStringLiteral("/home/ada-lovelace/.local/share/Norvale/Norvale/prefs.json")));
    host->finishAnimation();
    // Fatal, since the next lines dereference the view.
    ASSERT_NE(host->view(), nullptr);
    EXPECT_LE(host->view()->bodyRect().width(), NVToastView::kMaxWidth);
    EXPECT_TRUE(QRectF(window.rect()).contains(host->view()->bodyRect().translated(host->view()->pos())));
    test::saveScreen(&window, QStringLiteral("kit-toast-unreadable"));
    center.show(SaveTroubleToast::failed(true));
    // The second toast has a different text and so may have a different size; it is settled again
    // before measuring.
    host->finishAnimation();
    EXPECT_LE(host->view()->bodyRect().width(), NVToastView::kMaxWidth);
    test::saveScreen(&window, QStringLiteral("kit-toast-disk-full"));
}

// A folder in the settings file's place: the toast says so within the
// window at every text size.
TEST(NVToastHostTest, TheFolderInPlaceToastStaysWithinTheWindowAtEveryTextSize)
{
    AppFonts::registerAll();
    for (const test::TextSizeLook& look : test::textSizeLooks()) {
        SCOPED_TRACE(look.name);
        QWidget window;
        window.resize(800, 360);
        // The text size is set before the toast is built, so its first layout already uses it.
        nvRoot(&window, look.size);
        nvScope(&window, {.dark = look.dark});
        NVToastCenter center;
        center.setScheduler([](int, QObject*, std::function<void()>) {});
        NVToastHost* host = NVToastHost::attach(&window, center);
        window.show();
        center.show(SaveTroubleToast::failed(false, FileWrite::Holds::settings, true));
        host->finishAnimation();
        ASSERT_NE(host->view(), nullptr);
        // The width limit is the same at every text size, so larger text must grow downwards. The
        // check against the window's 360 height then catches a toast that became too tall.
        EXPECT_LE(host->view()->bodyRect().width(), NVToastView::kMaxWidth);
        EXPECT_TRUE(QRectF(window.rect()).contains(host->view()->bodyRect().translated(host->view()->pos())));
        // The look's name keeps the pictures from overwriting one another.
        test::saveScreen(&window, QStringLiteral("kit-toast-folder-in-place-") + QLatin1String(look.name));
    }
}

} // namespace
} // namespace nv
