// The keep banner against the engine stand-in: shown once per view, what
// holds it back, add opens the top-up, and hide toasts only after the
// server's answer no longer asks for it; with its picture.
#include "gui/focus/KeepBannerView.h"
#include "support/Patience.h"

#include "core/shell/AppRouter.h"
#include "gui/focus/KeepBannerContent.h"
#include "gui/kit/V3SoftButton.h"
#include "gui/kit/V3Theme.h"
#include "gui/focus/PassLive.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;
using PassWorld = test::PassLive;

namespace {

struct Bannered : PassWorld {
    // The banner is switched on before the prompt loads, so the desk's first answer can already
    // carry it. A load that takes over five seconds returns false without signing in.
    bool ready()
    {
        s.world.setPromptBanner(true);
        s.desk->loadPrompt();
        return nv::test::waitUntil([&] { return s.desk->promptLoaded(); }, 5000) && signIn();
    }

    int sent(const QString& event)
    {
        int n = 0;
        // Refused events count too, because this reads the requests received and not their
        // answers. The count runs from the start of the world, so the tests compare totals.
        for (const auto& r : s.engine.sim().requests())
            n += r.op == u"prompt-event" && r.items.value("event") == event ? 1 : 0;
        return n;
    }
};

} // namespace

TEST(KeepBannerViewTest, ShownOncePerViewAndHeldBackByAFocusLock)
{
    Bannered t;
    ASSERT_TRUE(t.ready());
    auto* banner = new KeepBannerView(*t.s.desk, *t.state, t.router, &t.window);
    banner->show();
    ASSERT_TRUE(banner->content());
    EXPECT_TRUE(banner->reported());
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.sent("banner_shown") == 1; }, 5000));
    ASSERT_TRUE(t.s.reload());
    banner->hide();
    banner->show();
    // A second report would arrive a little later, so checking the count at once could pass too
    // early.
    QTest::qWait(100);
    EXPECT_EQ(t.sent("banner_shown"), 1);
    EXPECT_EQ(banner->content()->hideButton()->accessibleName(), "Hide");

    t.s.world.setFocusUntil(double(t.s.clock.now().addSecs(3600).toSecsSinceEpoch()));
    ASSERT_TRUE(t.refreshUntil([&] { return t.state->focusUntil().has_value(); }));
    EXPECT_FALSE(banner->content());
    EXPECT_FALSE(banner->isVisibleTo(&t.window));
    t.s.world.setFocusUntil(std::nullopt);
    ASSERT_TRUE(t.refreshUntil([&] { return !t.state->focusUntil(); }));
    EXPECT_TRUE(banner->content());
    QTest::qWait(100);
    // The content came back after the lock, but the view is the same one, so the total stays at
    // one.
    EXPECT_EQ(t.sent("banner_shown"), 1);
    delete banner;
}

TEST(KeepBannerViewTest, AddOpensTheTopUpAndHideToastsOnlyAfterTheAnswer)
{
    Bannered t;
    ASSERT_TRUE(t.ready());
    auto* banner = new KeepBannerView(*t.s.desk, *t.state, t.router, &t.window);
    banner->show();
    // The router is shared by the whole process; clearing the item first proves that the click set
    // it.
    AppRouter::shared().setWantsRechargeItem(std::nullopt);
    QTest::mouseClick(banner->content()->addButton(), Qt::LeftButton);
    EXPECT_EQ(AppRouter::shared().wantsRechargeItem(), QString("topup.500"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::wallet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.sent("banner_tapped") == 1; }, 5000));
    AppRouter::shared().setWantsRechargeItem(std::nullopt);

    // The server does not answer: no toast, and the banner stays.
    t.s.world.refusePromptEvents(true);
    QTest::mouseClick(banner->content()->hideButton(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.sent("banner_hidden") == 1; }, 5000));
    // The count above shows only that the request arrived. This pause leaves time for the refusal
    // to come back and for a wrong toast to appear.
    QTest::qWait(200);
    EXPECT_FALSE(t.s.toast());
    EXPECT_TRUE(banner->content());

    // It answers: the banner goes, then the toast says so.
    t.s.world.refusePromptEvents(false);
    QTest::keyClick(banner->content()->hideButton(), Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.toast().has_value(); }, 5000));
    EXPECT_EQ(t.s.toast(), "Hidden. You'll find the wallet in the sidebar.");
    EXPECT_FALSE(t.s.desk->prompt().banner.show);
    EXPECT_FALSE(banner->content());
    // Deleted while the desk, state and router it was given still exist.
    delete banner;
}

TEST(KeepBannerViewTest, Screens)
{
    QWidget board;
    auto* column = new QVBoxLayout(&board);
    for (const bool dark : {false, true}) {
        // Each theme gets its own world, and the frame goes with that world's window. Only the
        // grabbed picture outlives the pass, in a label owned by the board.
        Bannered t;
        ASSERT_TRUE(t.ready());
        auto* frame = new QWidget(&t.window);
        v3Theme(frame, QuobiWorld::free, dark ? QuobiMode::dark : QuobiMode::light);
        frame->setAutoFillBackground(true);
        frame->setFixedWidth(560);
        auto* inside = new QVBoxLayout(frame);
        inside->addWidget(new KeepBannerView(*t.s.desk, *t.state, t.router, frame));
        frame->show();
        QApplication::processEvents();
        QTest::qWait(50);
        auto* shot = new QLabel(&board);
        shot->setPixmap(frame->grab());
        column->addWidget(shot);
    }
    EXPECT_FALSE(test::saveScreen(&board, "keep-banner").isEmpty());
}
