// The wallet tab against the engine stand-in over real sockets, driven by
// the keyboard alone: reloading, a use row, refund offers, the month
// summary, the details, the spending limits, the pages that stand in for a
// wallet that cannot be used, and the top-ups other screens ask for; with
// screenshots of the page, the message page and the limits sheet.
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/WalletLimitsDesk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiMessagePage.h"
#include "gui/money/WalletContent.h"
#include "gui/money/WalletLimitsSheet.h"
#include "gui/money/WalletPageView.h"
#include "gui/money/WalletScreen.h"
#include "support/FakeClock.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Tab {
    test::SimEngine engine;
    sim::SimWorld world;
    std::unique_ptr<GuardState> state;
    QWidget window;
    WalletScreen* screen = nullptr;
    QList<RechargeRequest> topups;
    int signIns = 0;

    // `prepare` sets the world up before the screen exists: the screen starts
    // loading at once, so a change after it may come too late for that load.
    explicit Tab(qint64 version = 45, bool linked = true, sim::SimWorld::Now now = {},
                 const std::function<void(sim::SimWorld&)>& prepare = {})
        : engine(version), world(engine.folder().path(), std::move(now))
    {
        world.install(engine.sim());
        world.setWalletPage(true);
        world.writeStarterDay();
        if (!linked)
            world.setAccount(QJsonObject{{"linked", false}});
        if (prepare)
            prepare(world);
        GuardState::Options o;
        o.intervalMs = 0;
        o.builtInKeyCount = 1;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, o);
        bool refreshed = false;
        const auto once = QObject::connect(state.get(), &GuardState::refreshed, &window, [&refreshed] { refreshed = true; });
        state->refresh();
        EXPECT_TRUE(QTest::qWaitFor([&] { return refreshed; }, 10000));
        QObject::disconnect(once);
        WalletScreen::Sheets sheets;
        sheets.topup = [this](const RechargeRequest& r, QWidget*) {
            topups << r;
            return static_cast<QWidget*>(nullptr);
        };
        sheets.signIn = [this] { ++signIns; };
        screen = new WalletScreen(*state, sheets, &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.resize(1100, 900);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    ~Tab()
    {
        for (QDialog* d : window.findChildren<QDialog*>())
            delete d;
        MoneyStore::shared().clear();
        AppRouter::shared().resetForTests();
    }

    WalletPageView* page() { return screen->content()->page(); }
    bool loaded()
    {
        return QTest::qWaitFor([&] { return page() && page()->inputs().data.ready && !page()->inputs().loading
                                            && !page()->inputs().data.rows.isEmpty(); }, 20000);
    }
    template <typename T = QWidget>
    T* find(const QString& name)
    {
        for (T* w : window.findChildren<T*>(name)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    int sent(const QString& op)
    {
        int n = 0;
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == op;
        return n;
    }
    // Tab until the named control has focus, then press Space on it.
    bool press(const QString& name, QWidget* in = nullptr)
    {
        QWidget* top = in ? in : &window;
        // New controls are shown at the next turn of the event loop.
        const auto shown = [&] {
            for (QWidget* w : top->findChildren<QWidget*>(name)) {
                if (w->isVisible() && w->isEnabled())
                    return true;
            }
            return false;
        };
        if (!QTest::qWaitFor(shown, 15000))
            return false;
        QStringList seen;
        for (int i = 0; i < 120; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (f && f->objectName() == name) {
                QTest::keyClick(f, Qt::Key_Space);
                QTest::qWait(50);
                return true;
            }
            seen << (f ? f->objectName() + "/" + f->metaObject()->className() : QStringLiteral("-"));
            QTest::keyClick(f ? f : top, Qt::Key_Tab);
        }
        qInfo() << "focus went" << seen.mid(0, 40);
        return false;
    }
};

} // namespace

TEST(WalletScreenTest, TheKeyboardReloadsAndAUseRowOpensTheSpendSheet)
{
    Tab t;
    ASSERT_TRUE(t.loaded());
    const int gets = t.sent("get");
    QTest::keyClick(t.page(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.sent("get") > gets; }, 10000));

    // Instagram's day is used up: its row opens the spend sheet.
    t.world.setWindow("ig", double(QDateTime::currentSecsSinceEpoch() - 60), 900);
    t.state->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.page() && !t.page()->inputs().data.use.value(1).open; }, 10000));
    ASSERT_TRUE(t.press("nv.wallet.use.ig"));
    EXPECT_TRUE(t.screen->spendOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return AppRouter::shared().spendSheetOpen(); }, 5000));
}

TEST(WalletScreenTest, RefundOffersAreRefundedOnceKeptOrRefusedInTheStatusLine)
{
    {
        Tab t;
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.find("nv.wallet.offer.pur_offer"); }, 5000));
        ASSERT_TRUE(t.press("nv.wallet.refund.pur_offer"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !t.find("nv.wallet.offer.pur_offer"); }, 10000));
        EXPECT_EQ(t.sent("refund"), 1);
        EXPECT_FALSE(t.find("nv.wallet.status"));
    }
    {
        Tab t;
        t.world.setBalance(5000);
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(t.press("nv.wallet.refund.pur_offer"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.find("nv.wallet.status"); }, 10000));
        EXPECT_EQ(t.find<NVRunsText>("nv.wallet.status")->text(),
                  nv::tr(QStringLiteral("spend.failedNothingTaken"), QStringLiteral("Part of this top-up is already spent.")));
        EXPECT_TRUE(t.find("nv.wallet.offer.pur_offer"));
        test::saveScreen(&t.window, "wallet-page-refused");

        ASSERT_TRUE(t.press("nv.wallet.keep.pur_offer"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !t.find("nv.wallet.offer.pur_offer"); }, 5000));
        EXPECT_EQ(t.sent("refund"), 1);
    }
}

TEST(WalletScreenTest, TheMonthSummaryIsDismissedForGood)
{
    // The 1st of December: the stand-in's rows from the evening before are November's.
    test::FakeClock clock(QDateTime(QDate(2026, 12, 1), QTime(5, 30)));
    Prefs::shared().remove(MoneyStore::kSummariesSeenKey);
    const auto lastMonth = [](sim::SimWorld& w) { w.setLastMonth(QJsonObject{{"month", "2026-11"}, {"spent_minor", 5400}}); };
    {
        Tab t(45, true, [] { return Clock::nowSeconds(); }, lastMonth);
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.find("nv.wallet.summary"); }, 15000));
        for (bool dark : {false, true}) {
            nvScope(&t.window, {.dark = dark});
            t.window.resize(1100, 1500);
            QTest::qWait(50);
            test::saveScreen(&t.window, dark ? "wallet-page-dark" : "wallet-page");
            t.window.resize(700, 2000);
            QTest::qWait(50);
            test::saveScreen(&t.window, dark ? "wallet-page-narrow-dark" : "wallet-page-narrow");
        }
        t.window.resize(1100, 900);
        ASSERT_TRUE(t.press("nv.wallet.summaryDone"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !t.find("nv.wallet.summary"); }, 15000));
    }
    MoneyStore::shared().clear();
    Tab again(45, true, [] { return Clock::nowSeconds(); }, lastMonth);
    ASSERT_TRUE(again.loaded());
    EXPECT_FALSE(again.find("nv.wallet.summary"));
}

TEST(WalletScreenTest, DetailsStayOpenAcrossARestart)
{
    Prefs::shared().remove(WalletPageView::kDetailsKey);
    {
        Tab t;
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(t.press("nv.wallet.details"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.find("nv.wallet.detailsBody"); }, 5000));
    }
    Tab again;
    ASSERT_TRUE(again.loaded());
    EXPECT_TRUE(again.find("nv.wallet.detailsBody"));
    EXPECT_TRUE(again.find("nv.wallet.link.payments"));
    ASSERT_TRUE(again.press("nv.wallet.link.payments"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
    EXPECT_EQ(AppRouter::shared().settingsSection(), "payments");
    Prefs::shared().remove(WalletPageView::kDetailsKey);
}

TEST(WalletScreenTest, TheDailyLimitChangesFromTheSheet)
{
    Tab t;
    ASSERT_TRUE(t.loaded());
    ASSERT_TRUE(t.press("nv.wallet.limits"));
    auto* sheet = qobject_cast<WalletLimitsSheet*>(t.screen->limitsSheet());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->findChild<QWidget*>("nv.limits.day.5000"); }, 5000));

    // A lowering applies at once; the row follows and the status says so.
    ASSERT_TRUE(t.press("nv.limits.day.5000", sheet));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->findChild<NVRunsText*>("nv.limits.status"); }, 10000));
    const QString lowered = nv::tr(QStringLiteral("toast.spendLower"), MoneyStore::shared().wallet()->currency.text(5000));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        auto* status = sheet->findChild<NVRunsText*>("nv.limits.status");
        return status && status->text() == lowered;
    }, 10000));
    EXPECT_EQ(MoneyStore::shared().wallet()->limits.dayLimitMinor, 5000);

    // A raise waits: the pending line and its status.
    ASSERT_TRUE(QTest::qWaitFor([&] { auto* b = sheet->findChild<QWidget*>("nv.limits.day.20000"); return b && b->isEnabled(); }, 10000));
    ASSERT_TRUE(t.press("nv.limits.day.20000", sheet));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->findChild<QWidget*>("nv.limits.pending"); }, 10000));
    EXPECT_EQ(t.sent("limits"), 2);
    for (bool dark : {false, true}) {
        nvScope(sheet, {.dark = dark});
        QTest::qWait(50);
        test::saveScreen(sheet, dark ? "wallet-limits-sheet-dark" : "wallet-limits-sheet");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.screen->limitsSheet(); }, 5000));
}

TEST(WalletScreenTest, AWalletThatCannotBeUsedShowsItsMessagePage)
{
    {
        Tab t(45, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.find<QuobiMessagePage>("nv.wallet.messagePage"); }, 10000));
        EXPECT_EQ(t.find<NVRunsText>("nv.message.text")->text(), nv::tr(QStringLiteral("wallet.signedOut")));
        ASSERT_TRUE(t.press("nv.message.button"));
        EXPECT_EQ(t.signIns, 1);
        test::saveScreen(&t.window, "wallet-message");
    }
    Tab old(40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.find<QuobiMessagePage>("nv.wallet.messagePage"); }, 10000));
    EXPECT_EQ(old.find<NVRunsText>("nv.message.text")->text(), nv::tr(QStringLiteral("mac.wallet.engineOutdated")));
    ASSERT_TRUE(old.press("nv.message.button"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
    test::saveScreen(&old.window, "wallet-message-outdated");
}

TEST(WalletScreenTest, ATopUpAskedForElsewhereOpensOnceAfterItsDelay)
{
    Tab t;
    ASSERT_TRUE(t.loaded());
    AppRouter::shared().setWantsRechargeItem(QStringLiteral("topup.100"));
    AppRouter::shared().setWantsRechargeItem(QStringLiteral("topup.missing"));
    EXPECT_FALSE(AppRouter::shared().wantsRechargeItem());
    QTest::qWait(WalletScreen::kRequestDelayMs + 200);
    ASSERT_EQ(t.topups.size(), 1);
    EXPECT_EQ(t.topups[0], (RechargeRequest{"topup.100", 10000}));
    // A card hands its own request on.
    ASSERT_TRUE(t.press("nv.wallet.topup.topup.500"));
    ASSERT_EQ(t.topups.size(), 2);
    EXPECT_EQ(t.topups[1].item, "topup.500");
}
