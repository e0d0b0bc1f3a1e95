// The running program's wiring in this process: the same wiring files the
// program calls, over the engine stand-in where the engine takes part.
#include "app/AppParts.h"
#include "app/AppTray.h"
#include "app/FocusWiring.h"
#include "app/MainWindow.h"
#include "app/TodayWiring.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusEngine.h"
#include "core/kit/NVToastCenter.h"
#include "core/shell/AppRouter.h"
#include "core/account/NVLegalRequired.h"
#include "core/support/LegalUpdateDesk.h"
#include "gui/focus/DeepActiveCard.h"
#include "gui/focus/FocusPageContent.h"
#include "gui/focus/KeepBannerContent.h"
#include "gui/focus/KeepBannerView.h"
#include "gui/focus/TodayFocusCard.h"
#include "gui/focus/TodayOpenFocusButton.h"
#include "gui/kit/NVMedallion.h"
#include "gui/kit/NVSidebar.h"
#include "gui/mascot/HeroBannerRow.h"
#include "gui/mascot/TodayHeroView.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/NVPages.h"
#include "gui/support/LegalUpdateSheet.h"
#include "gui/today/TodayContent.h"
#include "gui/today/TodayScreen.h"
#include "gui/today/TodayTimeRows.h"
#include "gui/today/TodayDay.h"
#include "platform/NotificationCenter.h"
#include "platform/SingleInstance.h"
#include "support/GuardStore.h"
#include "support/Screens.h"
#include "support/SimDay.h"
#include "support/VisibleTexts.h"
#include "support/Patience.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// What start-up hands each area, over a given store.
struct Parts {
    platform::SingleInstance instance{QStringLiteral("norvale-wiring-test")};
    AppDelegate delegate;
    AppParts parts;
    // parts is built from instance and delegate, so both are declared above it and exist first.
    // The guard belongs to the caller and has to outlive this struct.
    explicit Parts(GuardState& guard) : parts{*qApp, instance, delegate, guard} {}
};

// A signed-in day on the stand-in, with the focus area wired over it.
struct SignedInDay {
    test::SimDay day;
    // The member order matters: the day is set up before the guard that looks at it, and the guard
    // before the parts built over it.
    GuardState guard{GuardState::Backend::live(), {}, test::SimDay::lookWhenAsked()};
    Parts p{guard};

    SignedInDay()
    {
        day.world.setAccount(QJsonObject{{QStringLiteral("linked"), true}, {QStringLiteral("device_id"), QStringLiteral("d1")},
                                         {QStringLiteral("email"), QStringLiteral("ana@example.com")}});
        FocusWiring::wire(p.parts);
    }
};

} // namespace

TEST(WiringTest, TheSidebarShowsTheBrandMedallion)
{
    test::guard::Store store;
    store.install();
    MainWindow window(store.make());
    window.show();
    auto* sidebar = window.findChild<NVSidebar*>();
    ASSERT_TRUE(sidebar);
    auto* mark = sidebar->findChild<NVMedallion*>();
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->size(), QSize(40, 40));
    EXPECT_FALSE(test::saveScreen(&window, "main-window").isEmpty());
}

// Two signals lead to the same action: the notification centre's own and the tray icon's. The
// count going to 1 and then 2 shows that each click opens the window exactly once.
TEST(WiringTest, AClickOnANotificationBringsTheMainWindowBack)
{
    test::guard::Store store;
    Parts p(store.make());
    int opened = 0;
    // The action is static and the replacement captures a local by reference, so the old one is
    // kept here and put back before the test returns.
    const auto before = AppDelegate::openDashboardAction;
    AppDelegate::openDashboardAction = [&] { ++opened; };
    {
        // The inner scope destroys the tray, and its hold on the signals, before the old action
        // returns.
        AppTray tray(p.parts);
        Q_EMIT platform::NotificationCenter::shared().activated();
        EXPECT_EQ(opened, 1);
        Q_EMIT tray.item().tray().messageClicked();
        EXPECT_EQ(opened, 2);
    }
    AppDelegate::openDashboardAction = before;
}

TEST(WiringTest, DeepFocusAddressesOfferTheDesksLengths)
{
    PricingInfo info;
    // Of the six lengths, 0 and -5 are dropped because a session needs a positive length. 1 << 40
    // is 1099511627776, too large for an int, and is dropped too instead of being cut down to fit.
    // 10, 25 and 90 remain in their order.
    V3Pricing pricing{info, {}, {}, {}, 0, 0, {}, {10, 25, 90, 0, -5, qint64(1) << 40}};
    EXPECT_EQ(FocusWiring::offeredLengths(pricing), (QList<int>{10, 25, 90}));
    // No price list gives no answer at all, which differs from an empty list of lengths.
    EXPECT_EQ(FocusWiring::offeredLengths(std::nullopt), std::nullopt);

    test::guard::Store store;
    Parts p(store.make());
    FocusWiring::wire(p.parts);
    ASSERT_TRUE(AppDelegate::offeredDeepLengths);
    // The desk is shared by the whole process and may or may not hold a price list by now, so the
    // expected value is worked out from whatever it holds.
    EXPECT_EQ(AppDelegate::offeredDeepLengths(), FocusWiring::offeredLengths(FocusDesk::shared().pricing()));
    // Without a price list the address keeps to the fallback lengths.
    if (!FocusDesk::shared().pricing()) {
        ASSERT_TRUE(p.delegate.handleURL(QStringLiteral("norvale://deep-focus?minutes=25")));
        EXPECT_EQ(AppRouter::shared().wantsDeepMinutes(), 25);
        ASSERT_TRUE(p.delegate.handleURL(QStringLiteral("norvale://deep-focus?minutes=90")));
        // The address with 90 is still handled, but it leaves no request behind, and the 25 from
        // the address before it is gone as well.
        EXPECT_EQ(AppRouter::shared().wantsDeepMinutes(), std::nullopt);
    }
    // The router outlives this test, so a leftover request could be picked up by a page in a later
    // one.
    AppRouter::shared().setWantsDeepMinutes(std::nullopt);
}

TEST(WiringTest, ADeepSessionAtTheEngineShowsInTheTraysLabel)
{
    SignedInDay live;
    ASSERT_TRUE(live.day.engine.started());
    GuardState& guard = live.guard;
    Parts& p = live.p;
    AppTray tray(p.parts);
    // Kept from before the session starts, to show at the end that cancelling brings back exactly
    // the same label.
    const QString before = tray.item().label().model().spoken;

    const FocusReply started = FocusEngine::deepStart(25);
    ASSERT_TRUE(started.ok) << started.code.value_or("").toStdString();
    // The desk learns of the session when the guard is refreshed, so the wait refreshes on every
    // turn rather than just watching the flag.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        guard.refresh();
        return FocusDesk::shared().deep().active;
    }, 15000));
    // The session comes first: its countdown is the label's text.
    const StatusItemModel model = tray.item().label().model();
    EXPECT_NE(model.spoken, before);
    EXPECT_TRUE(model.spoken.contains(QLatin1String("Deep Focus"))) << model.spoken.toStdString();
    ASSERT_TRUE(model.text);
    EXPECT_EQ(model.glyph, StatusItemModel::Glyph::ring);

    ASSERT_TRUE(FocusEngine::deep("cancel").ok);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        guard.refresh();
        return !FocusDesk::shared().deep().active;
    }, 15000));
    EXPECT_EQ(tray.item().label().model().spoken, before);
}

TEST(WiringTest, ARunningSessionLeadsTheTodayPagesSideColumnWithItsCard)
{
    SignedInDay live;
    ASSERT_TRUE(live.day.engine.started());
    GuardState& guard = live.guard;
    Parts& p = live.p;
    // The focus area was already wired by SignedInDay, so its card is on offer when the page is
    // made below.
    TodayWiring::wire(p.parts);
    std::unique_ptr<QWidget> page(NVPages::makePage(NVDestination::today, guard));
    auto* screen = qobject_cast<TodayScreen*>(page.get());
    ASSERT_TRUE(screen);
    page->resize(1100, 900);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    TodayFocusCard* card = screen->content()->focusCard();
    ASSERT_TRUE(card);
    // The card exists from the start and stays hidden while no session runs, so the same pointer
    // can be watched throughout the test.
    EXPECT_FALSE(card->isVisible());

    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        guard.refresh();
        return card->isVisible() && card->face() == TodayFocusCard::Face::deep;
    }, 15000));
    // Its face is the running session's card, with the way to the focus page.
    ASSERT_TRUE(card->deepCard());
    EXPECT_TRUE(card->deepCard()->openFocusButton()->isVisible());
    // Every time row says until when the session keeps it closed, not the day's allowance.
    auto* rows = screen->content()->findChild<TodayTimeRows*>(QStringLiteral("time"));
    ASSERT_TRUE(rows);
    // The rows show the end as local hours and minutes: a 25 minute session begun at 14:05 is
    // looked for as "14:30".
    const QString end = FocusDesk::shared().deep().session->endsAt->toLocalTime().toString(QStringLiteral("HH:mm"));
    EXPECT_TRUE(nv::test::waitUntil([&] {
        // The rows are looked up afresh on each turn, so the check does not depend on the widget
        // found earlier surviving a refresh. At least two texts must carry the end time, so a
        // single updated row is not enough.
        rows = screen->content()->findChild<TodayTimeRows*>(QStringLiteral("time"));
        const QStringList texts = rows ? test::visibleTexts(rows) : QStringList();
        return !texts.isEmpty() && texts.filter(end).size() >= 2;
    }, 5000)) << (rows ? test::visibleTexts(rows).join(" | ").toStdString() : std::string("no rows"));

    // The focus page shows the same card in place of its chooser.
    FocusPageInput in;
    // This input is filled by hand with just the words and the running session, so the card is
    // made without building the focus page.
    in.model.w = V3Words{QStringLiteral("en")};
    in.model.deepRunning = FocusDesk::shared().deep().session;
    std::unique_ptr<QWidget> pageCard(FocusWiring::deepCardForPage(in, FocusDesk::shared(), nullptr));
    ASSERT_TRUE(qobject_cast<DeepActiveCard*>(pageCard.get()));

    ASSERT_TRUE(FocusEngine::deep("cancel").ok);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        guard.refresh();
        return !FocusDesk::shared().deep().active && !card->isVisible();
    }, 15000));
    NVPages::resetForTests();
}

TEST(WiringTest, TheFullFormHeroHoldsTheFocusAreasCardAndKeepBanner)
{
    SignedInDay live;
    ASSERT_TRUE(live.day.engine.started());
    // The hero is built once the guard reports the account as linked, since it reads the guard it
    // is given.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        live.guard.refresh();
        return live.guard.account().linked;
    }, 10000));
    TodayWiring::wire(live.p.parts);
    TodayHeroView::Options o;
    o.simple = false;
    TodayHeroView hero(live.guard, [] {}, nullptr, o);
    EXPECT_TRUE(qobject_cast<TodayFocusCard*>(hero.focusCard()));
    ASSERT_TRUE(hero.bannerRow());
    EXPECT_TRUE(qobject_cast<KeepBannerView*>(hero.bannerRow()->banner()));
    // The parts are static and were installed by the wiring, so they are emptied to keep later
    // heroes from using this test's focus area.
    TodayHeroView::setParts({});
    NVPages::resetForTests();
}

TEST(WiringTest, TheServersKeepBannerFillsTheTodayPagesKeepRowUntilItsHideIsAnswered)
{
    SignedInDay live;
    ASSERT_TRUE(live.day.engine.started());
    live.day.world.setPromptBanner(true);
    TodayWiring::wire(live.p.parts);
    std::unique_ptr<QWidget> page(NVPages::makePage(NVDestination::today, live.guard));
    page->resize(1100, 900);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    FocusDesk::shared().loadPrompt();
    // The page may delete the banner while events run. A QPointer turns null then, so the waits
    // test it before use.
    QPointer<KeepBannerView> banner;
    ASSERT_TRUE(nv::test::waitUntil([&] {
        live.guard.refresh();
        banner = page->findChild<KeepBannerView*>(QStringLiteral("keep-banner"));
        return banner && banner->isVisible() && banner->content();
    }, 15000));
    // The banner must have reported itself before it is hidden, so that the hide is tested on a
    // banner whose showing is already on record.
    ASSERT_TRUE(nv::test::waitUntil([&] { return banner->reported(); }, 5000));

    // The toast centre is shared, and an older toast would end the wait below at once.
    NVToastCenter::shared().setCurrent(std::nullopt);
    QTest::keyClick(banner->content()->hideButton(), Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return NVToastCenter::shared().current().has_value(); }, 5000));
    EXPECT_EQ(NVToastCenter::shared().current()->text, "Hidden. You'll find the wallet in the sidebar.");
    EXPECT_FALSE(live.day.world.promptBanner());
    EXPECT_TRUE(nv::test::waitUntil([&] {
        const auto* now = page->findChild<KeepBannerView*>(QStringLiteral("keep-banner"));
        // Removing the banner and merely hiding it both count as an empty row.
        return !now || !now->isVisible();
    }, 5000));
    NVToastCenter::shared().setCurrent(std::nullopt);
    NVPages::resetForTests();
}

// The updated terms are up when a door or a Focus Lock is asked for (from the
// tray or a link): the terms step aside and the asked-for sheet is the only one.
TEST(WiringTest, TheUpdatedTermsStepAsideForADoorOrAFocusLockRequest)
{
    for (const bool spend : {true, false}) {
        SCOPED_TRACE(spend ? "spend" : "focus lock");
        test::guard::Store s;
        GuardState& g = test::writeDay(s, test::TodayDay::morning);
        QWidget window;
        window.resize(1180, 780);
        // Stands in for the real sheets. The object name lets the test find the dialog under the
        // window, open() returns without blocking, and delete-on-close removes it once it is
        // closed.
        const auto sheet = [&window](const QString& name) {
            auto* made = new QDialog(&window);
            made->setObjectName(name);
            made->setAttribute(Qt::WA_DeleteOnClose);
            made->open();
            return made;
        };
        TodayScreen::Sheets sheets = TodayScreen::Sheets::fallback();
        sheets.spend = [&](const QString&, QWidget*) -> QWidget* { return sheet(QStringLiteral("spend")); };
        sheets.focusLock = [&](QWidget*) -> QWidget* { return sheet(QStringLiteral("focusLock")); };
        auto* page = new TodayScreen(g, test::idleDoors(), sheets, {}, nullptr, &window);
        page->resize(window.size());
        window.show();

        LegalUpdateDesk::Setup setup;
        setup.engineVersion = [] { return 45; };
        setup.linked = [] { return true; };
        // The refresh answers at once with nothing, so the terms this desk knows are the ones
        // handed to took() below.
        setup.refreshLegal = [](auto then) { then(std::nullopt); };
        LegalUpdateDesk desk(setup);
        LegalUpdateSheet::follow(desk, &window);
        desk.took(NVLegalRequired::fromJson(QJsonObject{{"terms", "4"}}));
        desk.considerShowing(0);
        // The terms have to be up before the request is made, otherwise the test would not show
        // them stepping aside.
        ASSERT_TRUE(nv::test::waitUntil([&] { return window.findChild<LegalUpdateSheet*>() != nullptr; }, 5000));

        if (spend)
            AppRouter::shared().setWantsSpend(QStringLiteral("youtube"));
        else
            AppRouter::shared().setWantsFocusLock(true);
        const QString asked = spend ? QStringLiteral("spend") : QStringLiteral("focusLock");
        ASSERT_TRUE(nv::test::waitUntil([&] { return window.findChild<QDialog*>(asked) != nullptr; }, 5000));
        // Gives a second sheet time to appear, so that the count below would catch one that opens
        // late.
        QTest::qWait(50);
        QList<QDialog*> shown;
        // Dialogs are counted by visibility, because one that has closed may remain a child of the
        // window until its deletion is processed.
        for (QDialog* d : window.findChildren<QDialog*>())
            if (d->isVisible())
                shown << d;
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->objectName(), asked);
        // The desk must also know that its sheet is down, not just have it covered by the other
        // one.
        EXPECT_FALSE(desk.presented());

        // The request is done with: the terms do not come back by themselves.
        shown.first()->close();
        // Closing the asked-for sheet is the moment when the terms could return, so events run for
        // 100 ms before the check. A sheet that still exists but is hidden passes.
        QTest::qWait(100);
        EXPECT_FALSE(window.findChild<LegalUpdateSheet*>() && window.findChild<LegalUpdateSheet*>()->isVisible());
        // The second round uses the same router, so the spend request must not still be there when
        // the Focus Lock is asked for.
        AppRouter::shared().resetForTests();
    }
}
