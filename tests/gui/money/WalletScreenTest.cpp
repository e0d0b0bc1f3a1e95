// The wallet tab against the engine stand-in over real sockets, driven by
// the keyboard alone: reloading, a use row, refund offers, the month
// summary, the details, the spending limits, the pages that stand in for a
// wallet that cannot be used, and the top-ups other screens ask for; with
// screenshots of the page, the message page and the limits sheet.
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "core/money/WalletPageData.h"
#include "gui/money/WalletStatement.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/TopupRefundDesk.h"
#include "core/wallet/WalletLimitsDesk.h"
#include "gui/kit/NVFade.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiMessagePage.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/kit/QuobiTapButton.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/money/WalletJarScene.h"
#include "gui/money/WalletContent.h"
#include "gui/money/WalletLimitsSheet.h"
#include "gui/money/WalletPageView.h"
#include "gui/money/WalletScreen.h"
#include "support/FakeAnnouncer.h"
#include "support/FakeClock.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/FakeUrlOpener.h"
#include "support/TabFocus.h"
#include "tools/engine-sim/SimWorld.h"
#include "tools/engine-sim/TopupEngine.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

#include <algorithm>

using namespace nv;

namespace {

// The members are built from the top down and destroyed from the bottom up. The world needs the
// engine's folder, and the window, which owns the screen, has to go before the state the screen
// was given by reference.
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
        // An unlinked account gives the tab its signed-out message page, so no wallet page comes
        // up and loaded() cannot be used for such a Tab.
        if (!linked)
            world.setAccount(QJsonObject{{"linked", false}});
        // Runs last, so it can overrule the starter day and the account set above, and still ahead
        // of the first refresh of the state.
        if (prepare)
            prepare(world);
        GuardState::Options o;
        o.intervalMs = 0;
        o.builtInKeyCount = 1;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, o);
        bool refreshed = false;
        // Connected before refresh() is called, so a signal sent at once is not missed. The slot
        // writes to a local of this constructor, which is why the connection is cut again below: a
        // later refresh would write to a variable that is gone.
        const auto once = QObject::connect(state.get(), &GuardState::refreshed, &window, [&refreshed] { refreshed = true; });
        state->refresh();
        // An EXPECT because the fatal ASSERT forms return from the function and do not compile in
        // a constructor. A failed wait is therefore reported, but the test carries on.
        EXPECT_TRUE(nv::test::waitUntil([&] { return refreshed; }, 10000));
        QObject::disconnect(once);
        WalletScreen::Sheets sheets;
        // No top-up sheet opens in these tests: the request is only recorded, and null is returned
        // as the sheet's widget.
        sheets.topup = [this](const RechargeRequest& r, QWidget*) {
            topups << r;
            return static_cast<QWidget*>(nullptr);
        };
        sheets.signIn = [this] { ++signIns; };
        // The window is the parent and so the owner; `screen` is a plain pointer that must not be
        // deleted here.
        screen = new WalletScreen(*state, sheets, &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        // At this width the page stands in two columns; tests that need another layout resize the
        // window themselves.
        window.resize(1100, 900);
        window.show();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // press() steers by it.
        QApplication::setActiveWindow(&window);
    }
    // The body runs while the members are still alive, so open dialogs go before the window and
    // the state. The store and the router are shared by the whole process: without the reset, a
    // second Tab, even in the same test, would begin with this one's wallet, tab and requests.
    ~Tab()
    {
        for (QDialog* d : window.findChildren<QDialog*>())
            delete d;
        MoneyStore::shared().clear();
        AppRouter::shared().resetForTests();
    }

    // Asked for afresh at each use, since it is null as long as the content has no wallet page.
    // Code that runs before loaded() has succeeded has to check it.
    WalletPageView* page() { return screen->content()->page(); }
    bool loaded()
    {
        // Ready data alone is not enough: a load may still be under way, and the statement rows
        // may not be there yet. All three must hold in the same look, within 20 seconds.
        return nv::test::waitUntil([&] { return page() && page()->inputs().data.ready && !page()->inputs().loading
                                            && !page()->inputs().data.rows.isEmpty(); }, 20000);
    }
    // Gives the first visible widget of that name, or null. Hidden ones are passed over, so a null
    // result also means "there, but not shown", which is what the tests for vanished parts rely
    // on. Sheets that are children of the window are searched too.
    template <typename T = QWidget>
    T* find(const QString& name)
    {
        for (T* w : window.findChildren<T*>(name)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    // Counts wallet requests of one kind since the engine started, the screen's own first load
    // included. Tests that look for a new request therefore note the count first and wait for it
    // to grow.
    int sent(const QString& op)
    {
        int n = 0;
        // The comparison is a bool, added as 0 or 1.
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == op;
        return n;
    }
    // Tab until the named control has focus, then press Space on it.
    bool press(const QString& name, QWidget* in = nullptr)
    {
        // `in` narrows only where the control is waited for and where Tab goes when nothing has
        // focus. The walk itself follows the focus of the whole application, so a sheet has to
        // hold the focus already.
        QWidget* top = in ? in : &window;
        // New controls are shown at the next turn of the event loop.
        const auto shown = [&] {
            for (QWidget* w : top->findChildren<QWidget*>(name)) {
                if (w->isVisible() && w->isEnabled())
                    return true;
            }
            return false;
        };
        if (!nv::test::waitUntil(shown, 15000))
            return false;
        QStringList seen;
        // The focus is looked at before each Tab, so a control that already has it is pressed
        // without moving. The bound of 120 steps ends the walk when the control is no Tab stop,
        // since the focus would otherwise go round for ever. This makes each press() also a check
        // that the keyboard can get there.
        for (int i = 0; i < 120; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (f && f->objectName() == name) {
                QTest::keyClick(f, Qt::Key_Space);
                // Gives the event loop a moment to carry out what the key set off, such as opening
                // a sheet.
                QTest::qWait(50);
                return true;
            }
            seen << (f ? f->objectName() + "/" + f->metaObject()->className() : QStringLiteral("-"));
            QTest::keyClick(f ? f : top, Qt::Key_Tab);
        }
        // Only reached on failure: the first 40 stops, by name and class, show where the round
        // went instead.
        qInfo() << "focus went" << seen.mid(0, 40);
        return false;
    }
};

} // namespace

TEST(WalletScreenTest, TheKeyboardReloadsAndAUseRowOpensTheSpendSheet)
{
    Tab t;
    ASSERT_TRUE(t.loaded());
    // The first load has already sent at least one "get", so only a count above this one proves
    // that Ctrl+R asked again.
    const int gets = t.sent("get");
    QTest::keyClick(t.page(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.sent("get") > gets; }, 10000));

    // Instagram's day is used up: its row opens the spend sheet.
    t.world.setWindow("ig", double(QDateTime::currentSecsSinceEpoch() - 60), 900);
    t.state->refresh();
    // The press has to wait until the page itself has the row as closed; refresh() only starts the
    // news on its way.
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.page() && !t.page()->inputs().data.use.value(1).open; }, 10000));
    ASSERT_TRUE(t.press("nv.wallet.use.ig"));
    // Checked twice on purpose: the screen's own flag right after the press, then the router's,
    // which is given up to 5 seconds.
    EXPECT_TRUE(t.screen->spendOpen());
    EXPECT_TRUE(nv::test::waitUntil([&] { return AppRouter::shared().spendSheetOpen(); }, 5000));
}

TEST(WalletScreenTest, RefundOffersAreRefundedOnceKeptOrRefusedInTheStatusLine)
{
    {
        // Each case has a block of its own, so the first Tab and all it left in the shared store
        // are gone before the second is built.
        Tab t;
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(nv::test::waitUntil([&] { return t.find("nv.wallet.offer.pur_offer"); }, 5000));
        ASSERT_TRUE(t.press("nv.wallet.refund.pur_offer"));
        ASSERT_TRUE(nv::test::waitUntil([&] { return !t.find("nv.wallet.offer.pur_offer"); }, 10000));
        EXPECT_EQ(t.sent("refund"), 1);
        // A refund that succeeds shows itself by the offer going away; the status line is kept for
        // refusals.
        EXPECT_FALSE(t.find("nv.wallet.status"));
    }
    {
        // Declared before the Tab so that it is destroyed after it and is there for everything the
        // page says.
        test::FakeAnnouncer announcer;
        Tab t;
        // 5000 is ₹50 in minor units, less than the offered top-up, so the engine has to refuse
        // the refund as partly spent.
        t.world.setBalance(5000);
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(t.press("nv.wallet.refund.pur_offer"));
        ASSERT_TRUE(nv::test::waitUntil([&] { return t.find("nv.wallet.status"); }, 10000));
        const QString refused =
            nv::tr(QStringLiteral("spend.failedNothingTaken"), QStringLiteral("Part of this top-up is already spent."));
        EXPECT_EQ(t.find<NVRunsText>("nv.wallet.status")->text(), refused);
        // Read out once, politely, however often the page redraws after it.
        QTest::qWait(200);
        // Text and priority both have to match, so other announcements do not disturb the count. A
        // page that spoke on each redraw would give more than 1 after the pause.
        EXPECT_EQ(std::count_if(announcer.said.begin(), announcer.said.end(),
                                [&](const test::FakeAnnouncer::Said& s) {
                                    return s.text == refused && s.priority == platform::Announcer::kMediumPriority;
                                }),
                  1);
        // A refusal leaves the offer standing, so it can still be kept below.
        EXPECT_TRUE(t.find("nv.wallet.offer.pur_offer"));
        // The balance that the refusal's reload brought has faded in.
        EXPECT_TRUE(nv::test::waitUntil([&] { return NVFade::opacity(t.find("nv.wallet.balance")) == 1; }, 5000));
        test::saveScreen(&t.window, "wallet-page-refused");

        ASSERT_TRUE(t.press("nv.wallet.keep.pur_offer"));
        EXPECT_TRUE(nv::test::waitUntil([&] { return !t.find("nv.wallet.offer.pur_offer"); }, 5000));
        // Still the one request of the refused attempt: keeping an offer sends no refund.
        EXPECT_EQ(t.sent("refund"), 1);
    }
}

// A top-up that arrives shows its chip and the mascot's thanks; once that
// very top-up is given back, from the page's offer or from the refunds list,
// the hero says neither: the money is no longer in the jar.
TEST(WalletScreenTest, ARefundedTopUpTakesItsChipAndTheJarsThanksAway)
{
    // Both paths must end in the same page. One goes to the store directly, the other through the
    // desk behind the refunds list, and each pass has its own Tab, so the passes share nothing.
    enum class From { pageOffer, refundsList };
    for (const From from : {From::pageOffer, From::refundsList}) {
        SCOPED_TRACE(from == From::pageOffer ? "the page's offer" : "the refunds list");
        Tab t;
        sim::TopupEngine topups(t.engine.sim(), t.world);
        topups.setPayAfter(0);
        test::FakeUrlOpener opener;
        ASSERT_TRUE(t.loaded());
        // The yardstick for the refund: the top-up adds 10000 minor units, and the balance has to
        // come back to exactly this figure.
        const qint64 before = t.page()->inputs().data.balanceMinor;

        // ₹100 paid in the browser; the next look at the wallet brings it.
        bool sent = false;
        // The return value says only that the top-up was taken on; `sent` tells when the answer
        // came. The error is not looked at here, since a failed request would show in the missing
        // purchase below.
        ASSERT_TRUE(MoneyStore::shared().topup(QStringLiteral("topup.100"), std::nullopt,
                                               [&](const std::optional<MoneyError>&) { sent = true; }));
        ASSERT_TRUE(nv::test::waitUntil([&] { return sent; }, 10000));
        // Kept because both refund paths name this very purchase, and the chip is to go only for
        // the top-up that brought it.
        const QString purchase = MoneyStore::shared().pendingPurchase().value_or(QString());
        ASSERT_FALSE(purchase.isEmpty());
        MoneyStore::shared().load(true);
        const QString added = nv::tr(QStringLiteral("recharge.addedMoney"), QStringLiteral("₹100"));
        // The page's value and the visible widget are both awaited, because the widget may be
        // shown a turn of the event loop later.
        ASSERT_TRUE(nv::test::waitUntil([&] { return t.page()->addedChip() == added && t.find("nv.wallet.added"); }, 10000));
        WalletJarScene* jar = t.page()->jar();
        ASSERT_TRUE(jar);
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(jar->bubbleShown().value_or(QString()).toStdString(), nv::tr(QStringLiteral("wallet3.bubble.added")).toStdString());
        // True once the jar's picture change and the balance's fade have both reached 1. A
        // screenshot taken earlier would catch them half way and differ from run to run.
        const auto settled = [&] {
            return t.loaded() && nv::test::waitUntil([&] {
                return jar->pictureChange() == 1 && NVFade::opacity(t.find("nv.wallet.balance")) == 1;
            }, 5000);
        };
        // Up to here both passes look the same, so one of them is enough for the picture.
        if (from == From::pageOffer) {
            ASSERT_TRUE(settled());
            test::saveScreen(&t.window, "wallet-page-added");
        }

        if (from == From::pageOffer) {
            RefundOffer offer;
            offer.purchaseID = purchase;
            offer.amountMinor = 10000;
            // The offer is built by hand from the purchase and its ₹100, 10000 in minor units. The
            // empty callback is fine because the balance below shows the outcome.
            ASSERT_TRUE(MoneyStore::shared().refund(offer, {}));
        } else {
            TopupRefundDesk desk(TopupRefundDesk::Backend::live());
            desk.refresh(true);
            // The list must be loaded before a purchase in it can be asked about, and ask() comes
            // before confirm(), which takes no purchase of its own.
            ASSERT_TRUE(nv::test::waitUntil([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }, 10000));
            desk.ask(purchase);
            desk.confirm(QStringLiteral("en"));
            // Waited for inside this block because the desk is destroyed at its end. Idle alone
            // would not do: the desk must also have an answer for this purchase.
            ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy() && desk.said().contains(purchase); }, 10000));
        }
        ASSERT_TRUE(nv::test::waitUntil([&] { return t.page()->inputs().data.balanceMinor == before; }, 10000));
        // The statement tells the refund on either path, so its rows still add up to the balance.
        MoneyRow refunded;
        // The expected words come from the same function that labels the real rows, with nothing
        // set but the kind, so a change of wording does not break the test.
        refunded.kind = QStringLiteral("refund");
        const QString refundEntry = WalletPageData::rowLabel(refunded, QStringLiteral("en"));
        ASSERT_TRUE(nv::test::waitUntil([&] {
            const QList<StatementRowData>& rows = t.page()->inputs().data.rows;
            return !rows.isEmpty() && rows[0].entry == refundEntry;
        }, 10000)) << "the statement's newest row: " << t.page()->inputs().data.rows.value(0).entry.toStdString();
        EXPECT_TRUE(t.page()->inputs().data.rows[0].amount.contains(QStringLiteral("100")))
            << t.page()->inputs().data.rows[0].amount.toStdString();
        // The money left the wallet, so the row counts as a debit although it is called a refund.
        EXPECT_FALSE(t.page()->inputs().data.rows[0].credit);
        if (from == From::refundsList) {
            QTest::qWait(50);
            auto* statement = t.window.findChild<WalletStatement*>();
            ASSERT_TRUE(statement);
            test::saveScreen(statement, "wallet-statement-refunded-from-the-list");
        }
        // The checks that follow are for things that are absent, and waiting for those would
        // succeed too early. The pause lets a redraw still on its way happen first.
        QTest::qWait(50);
        EXPECT_FALSE(t.page()->addedChip());
        EXPECT_FALSE(t.find("nv.wallet.added"));
        EXPECT_FALSE(t.page()->jarInputs().justAdded);
        EXPECT_NE(jar->bubbleShown().value_or(QString()).toStdString(), nv::tr(QStringLiteral("wallet3.bubble.added")).toStdString());
        EXPECT_NE(jar->mascotShown().toStdString(), "quobi_31_holding_coin");
        if (from == From::pageOffer) {
            ASSERT_TRUE(settled());
            test::saveScreen(&t.window, "wallet-page-refunded");
        }
    }
}

TEST(WalletScreenTest, TheMonthSummaryIsDismissedForGood)
{
    // The 1st of December: the stand-in's rows from the days before are November's.
    test::FakeClock clock(QDateTime(QDate(2026, 12, 1), QTime(5, 30)));
    // Seen summaries are remembered in the preferences, so one left by an earlier run would hide
    // the card.
    Prefs::shared().remove(MoneyStore::kSummariesSeenKey);
    // Handed to the Tab as `prepare`, because last month has to be there for the very first load.
    const auto lastMonth = [](sim::SimWorld& w) { w.setLastMonth(QJsonObject{{"month", "2026-11"}}); };
    {
        // The world is told to read the application's clock, so the fake date holds for the
        // engine's rows as well as for the page.
        Tab t(45, true, [] { return Clock::nowSeconds(); }, lastMonth);
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(nv::test::waitUntil([&] { return t.find("nv.wallet.summary"); }, 15000));
        for (bool dark : {false, true}) {
            nvScope(&t.window, {.dark = dark});
            t.window.resize(1100, 1500);
            QTest::qWait(50);
            test::saveScreen(&t.window, dark ? "wallet-page-dark" : "wallet-page");
            // 700 is below the two-column width, and the extra height makes room for the columns
            // stacked on each other.
            t.window.resize(700, 2000);
            QTest::qWait(50);
            test::saveScreen(&t.window, dark ? "wallet-page-narrow-dark" : "wallet-page-narrow");
        }
        t.window.resize(1100, 900);
        ASSERT_TRUE(t.press("nv.wallet.summaryDone"));
        EXPECT_TRUE(nv::test::waitUntil([&] { return !t.find("nv.wallet.summary"); }, 15000));
    }
    MoneyStore::shared().clear();
    // Engine and world are new and again offer November, so only the saved preference can keep the
    // summary away.
    Tab again(45, true, [] { return Clock::nowSeconds(); }, lastMonth);
    ASSERT_TRUE(again.loaded());
    EXPECT_FALSE(again.find("nv.wallet.summary"));
}

TEST(WalletScreenTest, DetailsStayOpenAcrossARestart)
{
    // Starts from closed details; if they were open already, the press below would close them.
    Prefs::shared().remove(WalletPageView::kDetailsKey);
    {
        Tab t;
        ASSERT_TRUE(t.loaded());
        ASSERT_TRUE(t.press("nv.wallet.details"));
        EXPECT_TRUE(nv::test::waitUntil([&] { return t.find("nv.wallet.detailsBody"); }, 5000));
    }
    // A second Tab plays the restart: all that the first one leaves behind for it is the saved
    // preference.
    Tab again;
    ASSERT_TRUE(again.loaded());
    EXPECT_TRUE(again.find("nv.wallet.detailsBody"));
    EXPECT_TRUE(again.find("nv.wallet.link.payments"));
    ASSERT_TRUE(again.press("nv.wallet.link.payments"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
    EXPECT_EQ(AppRouter::shared().settingsSection(), "payments");
    // Leaves the details closed for the tests that run after this one.
    Prefs::shared().remove(WalletPageView::kDetailsKey);
}

TEST(WalletScreenTest, TheDailyLimitChangesFromTheSheet)
{
    Tab t;
    ASSERT_TRUE(t.loaded());
    ASSERT_TRUE(t.press("nv.wallet.limits"));
    // The cast gives null when no sheet is open or it is of another type; the assertion after it
    // covers both.
    auto* sheet = qobject_cast<WalletLimitsSheet*>(t.screen->limitsSheet());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->findChild<QWidget*>("nv.limits.day.5000"); }, 5000));

    // A lowering applies at once; the row follows and the status says so.
    ASSERT_TRUE(t.press("nv.limits.day.5000", sheet));
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->findChild<NVRunsText*>("nv.limits.status"); }, 10000));
    // Built from the wallet's own currency, so 5000 minor units appear just as the sheet writes
    // them.
    const QString lowered = nv::tr(QStringLiteral("toast.spendLower"), MoneyStore::shared().wallet()->currency.text(5000));
    EXPECT_TRUE(nv::test::waitUntil([&] {
        auto* status = sheet->findChild<NVRunsText*>("nv.limits.status");
        return status && status->text() == lowered;
    }, 10000));
    // The store is asked as well, since a right status text does not prove that the limit changed.
    EXPECT_EQ(MoneyStore::shared().wallet()->limits.dayLimitMinor, 5000);

    // A raise by keyboard waits: the pending line and its status. The card
    // shows them in place, so the pressed choice keeps the keyboard focus.
    ASSERT_TRUE(nv::test::waitUntil([&] { auto* b = sheet->findChild<QWidget*>("nv.limits.day.20000"); return b && b->isEnabled(); }, 10000));
    // A QPointer turns null if the sheet deletes the button. That is how the test tells a card
    // updated in place from one built anew under the same name.
    QPointer<QWidget> raise = sheet->findChild<QWidget*>("nv.limits.day.20000");
    raise->setFocus(Qt::TabFocusReason);
    QTest::keyClick(raise, Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        // isVisibleTo() asks only about the line and its parents up to the sheet, because the line
        // may exist while hidden.
        auto* pending = sheet->findChild<QWidget*>("nv.limits.pending");
        return pending && pending->isVisibleTo(sheet);
    }, 10000));
    // One request for the lowering and one for the raise: a choice is sent once, also when it has
    // to wait.
    EXPECT_EQ(t.sent("limits"), 2);
    ASSERT_TRUE(raise);
    // The button may be disabled while the request runs, so both its state and the focus are
    // waited for. The focus is read from the sheet's own window, which keeps it even when that
    // window is not the active one.
    EXPECT_TRUE(nv::test::waitUntil([&] { return raise && raise->isEnabled() && raise->window()->focusWidget() == raise; }, 5000));
    for (bool dark : {false, true}) {
        nvScope(sheet, {.dark = dark});
        QTest::qWait(50);
        test::saveScreen(sheet, dark ? "wallet-limits-sheet-dark" : "wallet-limits-sheet");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(nv::test::waitUntil([&] { return !t.screen->limitsSheet(); }, 5000));
}

// The sheet's scrolling body is no Tab stop of its own (it would show no
// ring): Tab goes round the controls, each scrolled into sight as it comes,
// in a sheet short enough to scroll.
TEST(WalletScreenTest, TabInTheLimitsSheetReachesOnlyControlsEachInSight)
{
    Tab t;
    ASSERT_TRUE(t.loaded());
    ASSERT_TRUE(t.press("nv.wallet.limits"));
    auto* sheet = qobject_cast<WalletLimitsSheet*>(t.screen->limitsSheet());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->findChild<QWidget*>("nv.limits.day.20000"); }, 5000));
    // At the default height everything might fit, and then nothing would have to be scrolled into
    // sight.
    sheet->resize(sheet->width(), WalletLimitsSheet::kMinHeight);
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    // A maximum above 0 means that the content is taller than the view. Without this the round
    // could pass without putting the scrolling to the test.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->findChild<QScrollArea*>()->verticalScrollBar()->maximum() > 0; }));
    const test::TabRound round = test::tabRound(sheet);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    // A round that ended early would also be free of faults. A choice in the scrolling body and
    // the close button show that it went through both parts.
    EXPECT_TRUE(round.stops.contains(sheet->findChild<QWidget*>("nv.limits.day.20000")));
    EXPECT_TRUE(round.stops.contains(sheet->findChild<QWidget*>("nv.limitsSheet.close")));
}

TEST(WalletScreenTest, AWalletThatCannotBeUsedShowsItsMessagePage)
{
    {
        Tab t(45, false);
        // loaded() waits for a wallet page, which never comes here, so the message page itself is
        // awaited.
        ASSERT_TRUE(nv::test::waitUntil([&] { return t.find<QuobiMessagePage>("nv.wallet.messagePage"); }, 10000));
        EXPECT_EQ(t.find<NVRunsText>("nv.message.text")->text(), nv::tr(QStringLiteral("wallet.signedOut")));
        ASSERT_TRUE(t.press("nv.message.button"));
        EXPECT_EQ(t.signIns, 1);
        test::saveScreen(&t.window, "wallet-message");
    }
    // Version 40 is too old for the wallet while the 45 used elsewhere is enough. The first Tab
    // has reset the router by now, so the settings tab found below can come only from this press.
    Tab old(40);
    ASSERT_TRUE(nv::test::waitUntil([&] { return old.find<QuobiMessagePage>("nv.wallet.messagePage"); }, 10000));
    EXPECT_EQ(old.find<NVRunsText>("nv.message.text")->text(), nv::tr(QStringLiteral("mac.wallet.engineOutdated")));
    ASSERT_TRUE(old.press("nv.message.button"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
    test::saveScreen(&old.window, "wallet-message-outdated");
}

TEST(WalletScreenTest, ATopUpAskedForElsewhereOpensOnceAfterItsDelay)
{
    Tab t;
    ASSERT_TRUE(t.loaded());
    // Two requests in a row, before the delay has passed: the first names an item that is for
    // sale, the second one that is not.
    AppRouter::shared().setWantsRechargeItem(QStringLiteral("topup.100"));
    AppRouter::shared().setWantsRechargeItem(QStringLiteral("topup.missing"));
    // The screen takes a request off the router at once and only the opening waits, so the same
    // wish cannot be answered twice.
    EXPECT_FALSE(AppRouter::shared().wantsRechargeItem());
    QTest::qWait(WalletScreen::kRequestDelayMs + 200);
    // One entry, although two were asked for: the missing item neither opens anything nor
    // displaces the good one. It is an ASSERT because the next line reads that entry.
    ASSERT_EQ(t.topups.size(), 1);
    EXPECT_EQ(t.topups[0], (RechargeRequest{"topup.100", 10000}));
    // A card hands its own request on.
    ASSERT_TRUE(t.press("nv.wallet.topup.topup.500"));
    ASSERT_EQ(t.topups.size(), 2);
    EXPECT_EQ(t.topups[1].item, "topup.500");
}

namespace {

// Where a widget lies in the page's scrolled content.
QRect inPage(QWidget* w, QWidget* page)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// True when the whole of `w` lies within `outer`, touching edges included. `outer` must be an
// ancestor of `w`, as mapTo() requires.
bool inside(QWidget* w, QWidget* outer)
{
    return outer->rect().contains(QRect(w->mapTo(outer, QPoint(0, 0)), w->size()));
}

} // namespace

TEST(WalletScreenTest, ThePageIsWholeAtEveryWidth)
{
    test::FakeClock clock(QDateTime(QDate(2026, 12, 1), QTime(5, 30)));
    Prefs::shared().remove(MoneyStore::kSummariesSeenKey);
    const auto lastMonth = [](sim::SimWorld& w) { w.setLastMonth(QJsonObject{{"month", "2026-11"}}); };
    // The month summary is wanted on the page here, as it is one more card that has to fit at each
    // width.
    Tab t(45, true, [] { return Clock::nowSeconds(); }, lastMonth);
    ASSERT_TRUE(t.loaded());
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.find("nv.wallet.summary"); }, 15000));
    WalletPageView* page = t.page();
    auto* scroll = page->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // Widgets that are not shown are left out, so a part that comes or goes changes the list's
    // length and counts as a difference too.
    const auto geometry = [&] {
        QList<QRect> out;
        for (const char* name : {"nv.wallet.hero", "nv.wallet.balance", "nv.wallet.left", "nv.wallet.right",
                                 "nv.wallet.recharge", "nv.wallet.summaryDone", "nv.wallet.spending"})
            if (QWidget* w = t.find(QString::fromLatin1(name)))
                out << inPage(w, page);
        return out;
    };
    // The window's own margins lie around the page: the page is the width asked for.
    const int around = t.window.width() - page->width();
    const auto at = [&](int width) {
        t.window.resize(width + around, 900);
        // Settled: two looks a moment apart agree (a loaded machine lays out late).
        QList<QRect> last = geometry();
        // The list taken straight after the resize may still be the old layout, so the first look
        // only replaces it. The earliest end is after two looks, 160 ms; the latest is after 40,
        // about 3.2 seconds, with whatever stands then.
        for (int i = 0; i < 40; ++i) {
            QTest::qWait(80);
            const QList<QRect> now = geometry();
            if (i > 0 && now == last)
                break;
            last = now;
        }
        return last;
    };

    // One below the width at which the second column appears; 900 is tried further down, so the
    // two together pin the border.
    at(899);
    EXPECT_FALSE(page->twoColumns());
    QWidget* hero = t.find("nv.wallet.hero");
    auto* balance = t.find<NVRunsText>("nv.wallet.balance");
    ASSERT_TRUE(hero && balance);
    EXPECT_TRUE(inside(balance, hero));
    EXPECT_FALSE(balance->isElided());
    // Lower than its size hint, the balance would be cut at the top or bottom, which isElided()
    // does not tell.
    EXPECT_GE(balance->height(), balance->sizeHint().height());
    EXPECT_TRUE(inside(page->jar(), hero));
    EXPECT_EQ(page->jar()->height(), 240);
    const QList<QuobiTapButton*> cards = t.find("nv.wallet.recharge")->findChildren<QuobiTapButton*>();
    // The loop over the cards would pass without checking anything if there were none.
    ASSERT_FALSE(cards.isEmpty());
    for (QuobiTapButton* card : cards) {
        for (const char* part : {"nv.wallet.topupAmount", "nv.wallet.topupAdd"}) {
            auto* text = card->findChild<NVRunsText*>(QString::fromLatin1(part));
            ASSERT_TRUE(text) << part;
            EXPECT_TRUE(text->isVisible()) << part;
            EXPECT_TRUE(inside(text, card)) << part;
            EXPECT_FALSE(text->isElided()) << part;
        }
    }
    QWidget* done = t.find("nv.wallet.summaryDone");
    ASSERT_TRUE(done);
    EXPECT_GE(done->height(), done->sizeHint().height());
    EXPECT_TRUE(inside(done, t.find("nv.wallet.summary")));
    // The first statement row: its lines stand one under the other, within the row.
    QWidget* firstRow = nullptr;
    for (QWidget* w : t.find("nv.wallet.statement")->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(u"nv.wallet.row.") && w->isVisible()) {
            firstRow = w;
            break;
        }
    }
    ASSERT_TRUE(firstRow);
    QList<QRect> lines;
    // Each text has to lie within the row, and its rectangle is kept for comparing each pair once
    // below. With three lines that is 0-1, 0-2 and 1-2.
    for (NVRunsText* text : firstRow->findChildren<NVRunsText*>()) {
        EXPECT_TRUE(inside(text, firstRow)) << qPrintable(text->text());
        lines << QRect(text->mapTo(firstRow, QPoint(0, 0)), text->size());
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (qsizetype j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(lines[i].intersects(lines[j])) << i << " " << j;
    // Nothing runs past the right edge of what the window shows.
    const int right = scroll->viewport()->mapTo(page, QPoint(scroll->viewport()->width(), 0)).x();
    for (QWidget* w : scroll->widget()->findChildren<QWidget*>()) {
        // Top-level windows have a place of their own on the screen and are no part of the page's
        // layout.
        if (w->isVisible() && !w->isWindow()) {
            EXPECT_LE(inPage(w, page).right(), right) << qPrintable(w->objectName()) << " " << w->metaObject()->className();
        }
    }

    at(900);
    ASSERT_TRUE(page->twoColumns());
    EXPECT_EQ(page->leftColumn()->width(), 420);

    // Resizing back and forth lands where a page at each width stands.
    const QList<QRect> wide = at(1100);
    const QList<QRect> narrow = at(700);
    EXPECT_EQ(at(1100), wide);
    EXPECT_EQ(at(700), narrow);
}

TEST(WalletScreenTest, TheWordsUnderTheCardsAndInTheDetailsAreTrue)
{
    // Set before the Tab exists, so that the page opens with its details showing and no press is
    // needed.
    Prefs::shared().setBool(WalletPageView::kDetailsKey, true);
    Tab t;
    ASSERT_TRUE(t.loaded());
    QStringList under;
    for (NVRunsText* text : t.find("nv.wallet.recharge")->findChildren<NVRunsText*>())
        under << text->text();
    // Found by its beginning and then checked by its end, so the words between the two may vary.
    const auto capLine = std::find_if(under.begin(), under.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Your wallet holds at most \u20B92,000"));
    });
    ASSERT_NE(capLine, under.end()) << qPrintable(under.join(u'|'));
    EXPECT_TRUE(capLine->endsWith(QStringLiteral(" \u00B7 Paid on our web checkout (Razorpay)."))) << qPrintable(*capLine);
    // Where two sentences are joined by the middle dot, the first must have lost its full stop.
    for (const QString& line : under)
        EXPECT_FALSE(line.contains(QStringLiteral(". \u00B7"))) << qPrintable(line);

    // The balance is on screen: the details never say it is about to show.
    QWidget* body = t.find("nv.wallet.detailsBody");
    ASSERT_TRUE(body);
    for (NVRunsText* text : body->findChildren<NVRunsText*>()) {
        // Texts that are hidden may hold any words; only what can be read counts.
        if (text->isVisible()) {
            EXPECT_NE(text->text(), QStringLiteral("Your balance will show in a moment."));
        }
    }
    EXPECT_EQ(t.find<QAbstractButton>("nv.wallet.link.account")->text(), QStringLiteral("Refunds on the web"));
    EXPECT_EQ(t.find<QAbstractButton>("nv.wallet.link.refunds")->text(), QStringLiteral("Refunds"));
    Prefs::shared().remove(WalletPageView::kDetailsKey);
}

TEST(WalletScreenTest, TheFirstCoinFlipShowsItsToastOverTheTab)
{
    // Forgets the secrets found so far, so that this flip counts as the first one.
    Prefs::shared().remove(QString::fromLatin1(QuobiMemory::kSecretsKey));
    Tab t;
    ASSERT_TRUE(t.loaded());
    auto* square = t.find("nv.wallet.jarSquare");
    ASSERT_TRUE(square);
    square->setFocus(Qt::TabFocusReason);
    QTest::keyClick(square, Qt::Key_Space);
    SceneToastHost* host = t.screen->content()->toasts();
    ASSERT_TRUE(host);
    // The toast exists before it has finished rising, so its place is checked in a wait of its own
    // further down.
    ASSERT_TRUE(nv::test::waitUntil([&] { return host->shown().has_value(); }, 3000));
    EXPECT_FALSE(host->shownText().isEmpty());
    EXPECT_TRUE(host->isVisible());
    // Risen into the tab.
    EXPECT_TRUE(nv::test::waitUntil([&] { return t.screen->content()->rect().contains(host->capsuleRect()); }, 3000));
    test::saveScreen(&t.window, "wallet-flip-toast");
}

TEST(WalletScreenTest, TheMessagePageCentresItsSentenceOnThePicture)
{
    Tab t(45, false);
    auto* page = t.find<QuobiMessagePage>("nv.wallet.messagePage");
    // The page pointer is set inside the wait, because the message page may not be there yet at
    // the first look above.
    ASSERT_TRUE(nv::test::waitUntil([&] { return (page = t.find<QuobiMessagePage>("nv.wallet.messagePage")) != nullptr; }, 10000));
    auto* text = t.find<NVRunsText>("nv.message.text");
    QuobiPicture* picture = page->findChild<QuobiPicture*>();
    ASSERT_TRUE(text && picture);
    // Both middles are mapped to the page, since the text and the picture may have different
    // parents.
    const int textMiddle = text->mapTo(page, text->rect().center()).y();
    const int pictureMiddle = picture->mapTo(page, picture->rect().center()).y();
    // Two pixels are allowed for rounding when odd and even heights are centred.
    EXPECT_LE(std::abs(textMiddle - pictureMiddle), 2);
    // The sentence wraps, so its height must be enough for the lines it needs at the width it was
    // given.
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
}

TEST(WalletScreenTest, APublishThatChangesNothingMakesNoWidget)
{
    test::FakeClock clock(QDateTime(QDate(2026, 12, 3), QTime(9, 0)));
    Tab t(45, true, [] { return Clock::nowSeconds(); });
    ASSERT_TRUE(t.loaded());
    // Lets widgets that are made late after the load appear first, or they would be counted as new
    // ones below.
    QTest::qWait(300);
    const qsizetype before = t.window.findChildren<QWidget*>().size();
    // The count alone would miss a widget that is deleted and replaced by an equal one; these
    // pointers turn null in that case.
    QList<QPointer<QWidget>> kept;
    for (const char* name : {"nv.wallet.recharge", "nv.wallet.statement", "nv.wallet.use.yt", "nv.wallet.spending"})
        kept << t.find(QString::fromLatin1(name));
    // The protection state's poll and a wallet load that bring the same wallet.
    bool refreshed = false;
    const auto once = QObject::connect(t.state.get(), &GuardState::refreshed, &t.window, [&refreshed] { refreshed = true; });
    t.state->refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return refreshed; }, 10000));
    QObject::disconnect(once);
    const int gets = t.sent("get");
    MoneyStore::shared().load(true);
    // The request must have gone out and the store be done with the answer. Idle by itself would
    // also be true before the load had begun.
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.sent("get") > gets && !MoneyStore::shared().loading(); }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(t.window.findChildren<QWidget*>().size(), before);
    for (const QPointer<QWidget>& w : kept)
        EXPECT_TRUE(w && w->isVisible());
}

// The page and its message pages wear the state's world: the trapped colours
// while a site is closed, the free ones while every site is open, following
// the state as it changes; a sheet opened over the page keeps the free
// world's colours. Pictures of both worlds, light and dark.
TEST(WalletScreenTest, ThePageAndItsMessagePagesWearTheWorldOfTheState)
{
    const auto worldOf = [](QWidget* w) { return NVViewEnv::of(w).quobiColors; };
    // What the page's background shows in its top corner, beside the column.
    const auto background = [](QWidget* w) { return w->grab().toImage().pixelColor(2, 2).rgb(); };
    // Resolved in the widget's own surroundings, so the expected colour follows the light or dark
    // look the widget has at that moment.
    const auto appBg = [](QWidget* w, const QuobiColors& set) { return NVViewEnv::of(w).resolve(set.appBg).rgb(); };
    // Tall enough for the whole page, every section in the picture.
    const auto shoot = [](QWidget* window, const QString& name) {
        const QSize size = window->size();
        window->resize(1100, 2000);
        for (const bool dark : {false, true}) {
            nvScope(window, {.dark = dark});
            QTest::qWait(50);
            test::saveScreen(window, name + (dark ? QStringLiteral("-dark") : QString()));
        }
        // The look and the size are put back, so the checks after the pictures run on the window
        // as it was.
        nvScope(window, {});
        window->resize(size);
    };

    {
        Tab t;
        ASSERT_TRUE(t.loaded());
        ASSERT_EQ(worldOf(t.page()), QuobiColors::free);
        EXPECT_EQ(background(t.page()), appBg(t.page(), QuobiColors::free));
        shoot(&t.window, QStringLiteral("wallet-world-free"));

        // YouTube's day is used up: the page turns trapped.
        t.world.useUp(QStringLiteral("yt"));
        t.state->refresh();
        // The page is fetched again in each look instead of being held, so the wait stays right if
        // the content replaces it.
        ASSERT_TRUE(nv::test::waitUntil([&] { return t.page() && worldOf(t.page()) == QuobiColors::trapped; }, 10000));
        EXPECT_EQ(worldOf(t.screen->content()), QuobiColors::trapped);
        // The pixel is checked besides the set of colours: the page could know its world and still
        // not have painted it.
        EXPECT_EQ(background(t.page()), appBg(t.page(), QuobiColors::trapped));
        shoot(&t.window, QStringLiteral("wallet-world-trapped"));

        // A sheet over it keeps the free world's colours.
        ASSERT_TRUE(t.press("nv.wallet.limits"));
        ASSERT_TRUE(t.screen->limitsSheet());
        EXPECT_EQ(worldOf(t.screen->limitsSheet()), QuobiColors::free);
        t.screen->limitsSheet()->close();
        // The sheet has to be gone before the world changes back, so the last check is about the
        // page alone.
        ASSERT_TRUE(nv::test::waitUntil([&] { return !t.screen->limitsSheet(); }, 5000));

        // Open again: free again.
        t.world.setWindow(QStringLiteral("yt"), double(QDateTime::currentSecsSinceEpoch() - 600), 240);
        t.state->refresh();
        EXPECT_TRUE(nv::test::waitUntil([&] { return t.page() && worldOf(t.page()) == QuobiColors::free; }, 10000));
    }

    // Signed out: the message page wears the world too.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "signed out, YouTube closed" : "signed out, every site open");
        // YouTube is closed in `prepare`, so the state's first refresh already brings it and the
        // message page has no change to follow.
        Tab out(45, false, {}, [closed](sim::SimWorld& world) {
            if (closed)
                world.useUp(QStringLiteral("yt"));
        });
        const QuobiColors& set = closed ? QuobiColors::trapped : QuobiColors::free;
        QuobiMessagePage* message = nullptr;
        ASSERT_TRUE(nv::test::waitUntil([&] { return (message = out.find<QuobiMessagePage>("nv.wallet.messagePage")); }, 10000));
        // A wait apart from the one before, because the page may come up first and take on its
        // colours a moment later.
        ASSERT_TRUE(nv::test::waitUntil([&] { return worldOf(message) == set; }, 10000));
        EXPECT_EQ(background(message), appBg(message, set));
        shoot(&out.window, closed ? QStringLiteral("wallet-world-message-trapped") : QStringLiteral("wallet-world-message-free"));
    }
}
