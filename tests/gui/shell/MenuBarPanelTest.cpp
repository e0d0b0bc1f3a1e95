/*
 * Builds the menu bar panel on prepared days and checks its sections, alerts, sizes and what its
 * buttons ask for. Harness writes a day into a store and hands the panel callbacks that read the
 * harness's own fields, so a test changes a field or the clock, calls redraw() and reads the
 * widgets again. Clicks end in the shared AppRouter and in the harness's counters. Rebuilt widgets
 * may be deleted late, so several tests let the event loop turn before searching by name. Text
 * size, edition and account store are shared too and are put back after use.
 */
#include "gui/shell/MenuBarPanel.h"
#include "support/Patience.h"

#include "core/account/AccountStore.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/Updater.h"
#include "core/shell/MenuBarPanelFacts.h"
#include "core/l10n/NVText.h"
#include "core/shell/AppRouter.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVAppearance.h"
#include "gui/display/NVDoorCard.h"
#include "gui/display/NVDoorPair.h"
#include "gui/display/NVWalletSlotView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/QuobiMeter.h"
#include "gui/shell/MenuBarFocusRow.h"
#include "gui/shell/MenuBarFooter.h"
#include "gui/shell/MenuBarHeader.h"
#include "gui/shell/MenuBarHeroView.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/shell/MenuBarPanelWindow.h"
#include "gui/shell/MenuBarRow.h"
#include "gui/shell/MenuBarSectorBlock.h"
#include "gui/shell/MenuBarWalletRow.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/TabFocus.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace nv;
using test::TodayDay;
using test::idleDoors;

namespace {


// A progress block as the builder would hand it.
NVWidgetSnapshot::Improvement sampleImprovement()
{
    // Numbers and words are set independently: nothing here is worked out from anything else, so a
    // test can tell which field a label was filled from. The single day is marked on and not
    // today, which keeps this block from counting as day zero.
    NVWidgetSnapshot::Improvement imp;
    imp.streak = 4;
    imp.daysOnTrack7 = 5;
    imp.thisWeekSeconds = 7200;
    imp.lastWeekSeconds = 3600;
    imp.days = {{"Mon", "M", NVWidgetSnapshot::Improvement::Day::Mark::on}};
    auto& w = imp.words;
    w.eyebrow = QStringLiteral("LAST 7 DAYS");
    w.unit = QStringLiteral("days on track");
    w.streak = QStringLiteral("4-day streak");
    w.wonBack = QStringLiteral("You won back 3 h this week");
    w.wonBackToday = QStringLiteral("25 min won back today");
    w.thisWeekLabel = QStringLiteral("This week");
    w.thisWeekValue = QStringLiteral("2 h");
    w.lastWeekLabel = QStringLiteral("Last week");
    w.lastWeekValue = QStringLiteral("1 h");
    w.thisWeek = QStringLiteral("2 h this week");
    w.todayWithin = QStringLiteral("Within your limits today.");
    w.spoken = QStringLiteral("5 days on track in the last 7 days.");
    return imp;
}

// Holds everything a panel reads from outside. The panel's callbacks point back to this object, so
// it has to outlive the panel and stay where it is. focus and screen are read through callbacks
// and may change while the panel lives; realHero and stats are read in make() and must be set
// before it.
struct Harness {
    test::guard::Store store;
    GuardState* state = nullptr;
    int shown = 0;
    int quits = 0;
    std::optional<QDateTime> focus;
    bool hero = true;
    // The panel builds the block from the state itself.
    bool realHero = false;
    double screen = 1000;
    StatsDesk* stats = nullptr;

    // Without a day nothing is installed in the store, which gives the panel its not-set-up form.
    explicit Harness(std::optional<TodayDay> day)
    {
        AppRouter::shared().resetForTests();
        if (day)
            state = &test::writeDay(store, *day);
        else {
            state = &store.make();
            state->refresh();
        }
    }

    MenuBarPanel* make(QWidget* parent = nullptr)
    {
        MenuBarPanel::Sources sources;
        sources.focusUntil = [this] { return focus; };
        // Leaving the source empty is what makes the panel build the block from its state. With
        // the sample in place, the tests of other sections do not depend on the day's statistics.
        if (!realHero)
            sources.improvement = [this](const QDateTime&) {
                return hero ? std::optional<NVWidgetSnapshot::Improvement>(sampleImprovement()) : std::nullopt;
            };
        sources.screenHeight = [this] { return std::optional<double>(screen); };
        sources.stats = stats;
        MenuBarPanel::Actions actions;
        actions.showDashboard = [this] { ++shown; };
        actions.quit = [this] { ++quits; };
        return new MenuBarPanel(*state, idleDoors(), Updater::shared(), sources, actions, parent);
    }
};

template <class T>
T* child(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

QStringList visibleTexts(QWidget* root)
{
    QStringList out;
    // Visibility is asked relative to the root, so this also works on a widget that was never
    // shown, as in the wallet row's test.
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty())
            out << l->text();
    return out;
}

} // namespace

TEST(MenuBarPanelTest, RestingEveningFeaturesClosedYouTubeWithDoorsAndRows)
{
    Harness h(TodayDay::blocked);
    // Has to come before make(), or the panel would get the sample block and the comparison with
    // the state's week below would fail.
    h.realHero = true;
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    auto* block = child<MenuBarSectorBlock>(panel.get(), "featured");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->accessibleName(), QStringLiteral("YouTube"));
    // Closed: no value in the head row, the line names the rest, doors and wallet offer show.
    EXPECT_EQ(block->value(), nullptr);
    EXPECT_TRUE(block->line()->isVisibleTo(block));
    EXPECT_TRUE(block->line()->text().contains(QStringLiteral("YouTube")));
    EXPECT_EQ(block->meter(), nullptr);
    EXPECT_TRUE(child<NVDoorPair>(block, "doors"));
    EXPECT_TRUE(child<NVWalletSlotView>(block, "wallet"));
    // Instagram and short videos as rows, then TikTok, always closed.
    auto* rows = child<QWidget>(panel.get(), "rows");
    ASSERT_TRUE(rows);
    EXPECT_TRUE(child<MenuBarRow>(rows, "row-ig"));
    EXPECT_TRUE(child<MenuBarRow>(rows, "row-vert"));
    // The featured target is not repeated among the rows.
    EXPECT_FALSE(child<MenuBarRow>(rows, "row-yt"));
    auto* tiktok = child<MenuBarRow>(rows, "row-tiktok");
    ASSERT_TRUE(tiktok);
    EXPECT_EQ(tiktok->accessibleName(), QStringLiteral("TikTok, ") + NVTagState::of(NVTagState::Kind::always).word());
    // With no door open the panel ticks every 15 seconds; an open door brings this down to 1, as
    // the next test shows.
    EXPECT_EQ(panel->tickSeconds(), 15);
    auto* header = child<MenuBarHeader>(panel.get(), QString());
    Q_UNUSED(header);
    EXPECT_TRUE(panel->findChild<MenuBarHeader*>()->title()->text().startsWith(tr("today.title") + " · "));
    // The progress block comes from the stand-in's week.
    auto* hero = panel->findChild<MenuBarHeroView*>();
    ASSERT_TRUE(hero);
    // The sample block has a single day, so matching the state's week ties the hero to the real
    // data.
    EXPECT_EQ(hero->hero().improvement.days.size(), h.state->week().size());
    EXPECT_FALSE(hero->accessibleName().isEmpty());
}

TEST(MenuBarPanelTest, OpenDoorCountsDownEachSecondWithAGoldBar)
{
    Harness h(TodayDay::underway);
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    auto* block = child<MenuBarSectorBlock>(panel.get(), "featured");
    ASSERT_TRUE(block && block->value() && block->meter());
    EXPECT_EQ(block->accessibleName(), QStringLiteral("YouTube"));
    // Only the first three characters are compared, so the check does not depend on the rest of
    // the wording.
    EXPECT_TRUE(block->value()->text().startsWith(tr("mac.door.openLeft", QStringLiteral("3:20")).left(3)));
    EXPECT_EQ(block->meter()->tone(), QuobiMeter::Tone::gold);
    EXPECT_EQ(panel->tickSeconds(), 1);
    const QString before = block->line()->text();
    // A QPointer turns null if its widget is deleted, so the comparison after the redraw fails if
    // the meter was thrown away and built anew.
    QPointer<QWidget> pair = block->meter();
    // The clock is set by hand, five seconds on, so the countdown moves without a real wait.
    h.store.clock.set(test::guard::at(test::guard::T0 + 5));
    panel->redraw();
    // The countdown moves in place: same widgets, new words.
    EXPECT_NE(block->line()->text(), before);
    EXPECT_EQ(pair.data(), block->meter());
}

TEST(MenuBarPanelTest, SectionsAndAlertsFollowTheState)
{
    Harness h(TodayDay::morning);
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    auto* focus = panel->findChild<MenuBarFocusRow*>();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->button()->text(), tr("mac.panel.lockUntil"));
    // A lock end that has passed is no lock.
    h.focus = test::guard::at(test::guard::T0 - 3 * 3600 - 60 * 60);
    // The harness field is read through a callback, so a redraw is enough to bring in the new lock
    // end.
    panel->redraw();
    EXPECT_EQ(focus->text()->text(), tr("chip.focus"));
    // The end four hours before T0 counted as over and T0 itself counts as still to come, so the
    // clock of the morning stands between the two. The button then offers a longer lock instead of
    // a new one.
    h.focus = test::guard::at(test::guard::T0);
    panel->redraw();
    EXPECT_EQ(focus->button()->text(), tr("mac.panel.longer"));
    EXPECT_EQ(focus->button()->accessibleDescription(), tr("mac.panel.focusHint", QStringLiteral("Norvale")));

    auto* footer = panel->findChild<MenuBarFooter*>();
    ASSERT_TRUE(footer);
    EXPECT_TRUE(footer->alertTexts().isEmpty());
    EXPECT_EQ(panel->findChild<MenuBarHeader*>()->tag()->shownText(),
              NVTagState::of(NVTagState::Kind::protected_).word());

    // The engine stops answering: the tag turns off and the first alert says so.
    *h.store.ping.ok = false;
    // Permits let the waiting pings through to give their failing answer. The state learns of it
    // later, so the panel is redrawn after the wait and not before.
    h.store.ping.gate->release(10);
    h.state->refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !h.state->engineRunning(); }, 5000));
    panel->redraw();
    EXPECT_EQ(panel->findChild<MenuBarHeader*>()->tag()->shownText(),
              NVTagState::of(NVTagState::Kind::protectionOff).word());
    // An assertion and not an expectation, since first() on an empty list is not allowed.
    ASSERT_FALSE(footer->alertTexts().isEmpty());
    EXPECT_TRUE(footer->alertTexts().first().startsWith(tr("mac.alert.engineLead")));
    // The hero shows the worried picture while the engine is stopped.
    auto* hero = panel->findChild<MenuBarHeroView*>();
    ASSERT_TRUE(hero);
    // The improvement still comes from the sample, so this flag is taken from the state and not
    // from the block.
    EXPECT_TRUE(hero->hero().engineStopped);
}

// The account file says the phone is off but not since when; once the
// account store has the fuller list the panel's alert says since when, with
// no new read of the engine's files.
TEST(MenuBarPanelTest, ADeviceAlertTakesWhatTheAccountStoreKnows)
{
    test::SimEngine engine;
    sim::AccountStart linked;
    linked.linked = true;
    // The replies are installed before anything asks, so the account store finds a linked account
    // with its devices when it loads them below.
    sim::installAccountReplies(engine.sim(), linked);
    Harness h(TodayDay::morning);
    // The store's folder speaks to the stand-in, with its token.
    QFile token(engine.folder().path() + QStringLiteral("/app-token"));
    ASSERT_TRUE(token.open(QIODevice::ReadOnly));
    // The token and the port together point the store's folder at the simulated engine.
    // makeCurrent() follows once both are in place, so what looks up the current folder reaches
    // that engine.
    h.store.folder.file(QStringLiteral("app-token"), token.readAll());
    h.store.folder.setPort(engine.paths().port);
    h.store.folder.makeCurrent();
    QJsonObject account{{"linked", true}, {"device_id", "mac-1"}};
    // The phone's entry has no time in it. The first alert can therefore only say that protection
    // is off.
    account["devices"] = QJsonArray{QJsonObject{{"id", "mac-1"}, {"name", "This computer"}, {"protection", "on"}},
                                    QJsonObject{{"id", "phone-1"}, {"name", "Phone"}, {"protection", "off"}}};
    h.store.folder.json(QStringLiteral("account.json"), account);
    h.store.ping.gate->release(10);
    h.state->refresh();
    // Waits until both devices have been read, so the panel is built on a complete account.
    ASSERT_TRUE(nv::test::waitUntil([&] { return h.state->accountDevices().size() == 2; }));
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    panel->redraw();
    auto* footer = panel->findChild<MenuBarFooter*>();
    ASSERT_TRUE(footer);
    EXPECT_TRUE(footer->alertTexts().contains(tr("mac.alert.deviceOff", QStringLiteral("Phone"))))
        << footer->alertTexts().join(u'|').toStdString();

    // No redraw() follows: the panel has to notice the loaded list by itself, and the same footer
    // then shows the text with " since ".
    AccountStore::shared().loadDevices();
    ASSERT_TRUE(nv::test::waitUntil([&] {
        const QStringList alerts = footer->alertTexts();
        return std::any_of(alerts.begin(), alerts.end(), [](const QString& a) { return a.contains(u" since "); });
    }))
        << footer->alertTexts().join(u'|').toStdString() << " " << AccountStore::shared().devicesError().toStdString();
    // The account store is shared by the process and would carry these devices into later tests.
    AccountStore::shared().clear();
}

TEST(MenuBarPanelTest, LeavingRaisesRequestsOnlyWithoutASpendSheet)
{
    Harness h(TodayDay::blocked);
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    int left = 0;
    QObject::connect(panel.get(), &MenuBarPanel::left, [&] { ++left; });
    AppRouter& router = AppRouter::shared();

    auto* focusButton = panel->findChild<MenuBarFocusRow*>()->button();
    // While a spend sheet is open a click still brings the dashboard forward, so shown rises to 1,
    // but it must not change the tab or raise a request. The progress tab is set first because it
    // differs from today, where the click would otherwise lead.
    router.setSpendSheetOpen(true);
    router.setTab(NVDestination::progress);
    focusButton->click();
    EXPECT_FALSE(router.wantsFocusLock());
    EXPECT_EQ(router.tab(), NVDestination::progress);
    EXPECT_EQ(h.shown, 1);
    router.setSpendSheetOpen(false);
    focusButton->click();
    EXPECT_TRUE(router.wantsFocusLock());
    EXPECT_EQ(router.tab(), NVDestination::today);
    EXPECT_EQ(h.shown, 2);

    // The settings item switches the tab; the quit item quits at once.
    QMenu* menu = panel->findChild<MenuBarFooter*>()->menu();
    const QList<QAction*> items = menu->actions();
    // The count includes the separator at index 2, which is why settings is item 1 and quit is
    // item 3.
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[2]->isSeparator());
    items[1]->trigger();
    EXPECT_EQ(router.tab(), NVDestination::settings);
    // Quitting raises neither shown nor left. Both stay at 3, from the two focus clicks and the
    // settings item.
    items[3]->trigger();
    EXPECT_EQ(h.quits, 1);
    EXPECT_EQ(h.shown, 3);
    EXPECT_EQ(left, 3);

    // A door asks the Today page for the door on the featured target.
    auto* pair = panel->findChild<NVDoorPair*>("doors");
    ASSERT_TRUE(pair);
    // The card must be pressable for the click to count. The request carries the kind of door
    // together with the featured target, here "yt".
    NVDoorCard* later = pair->card(NVDoorKind::later);
    ASSERT_TRUE(later && later->pressable());
    later->click();
    ASSERT_TRUE(router.wantsFree());
    EXPECT_EQ(*router.wantsFree(), (AppRouter::FreeAsk{NVDoorKind::later, QStringLiteral("yt")}));
    EXPECT_EQ(router.tab(), NVDestination::today);
    EXPECT_EQ(h.shown, 4);
}

TEST(MenuBarPanelTest, OnlyTheDoorBeingAskedForShowsItsWork)
{
    Harness h(TodayDay::blocked);
    // The request waits until the test lets it answer.
    auto gate = std::make_shared<QSemaphore>(0);
    // Blocks its caller until the test releases a permit, which holds the request in its working
    // state. The semaphore is shared, so the callback keeps it alive for as long as the desk holds
    // that callback.
    const auto held = [gate](const QString&) {
        gate->acquire();
        return EngineResult{};
    };
    DoorDesk doors({held, held});
    // Built directly and not with Harness::make(), which would pass the idle doors instead of this
    // desk.
    MenuBarPanel panel(*h.state, doors, Updater::shared());
    bool answered = false;
    doors.ask(NVDoorKind::now, QStringLiteral("yt"), nullptr, [&](const EngineResult&) { answered = true; });
    panel.redraw();
    // The doors were rebuilt; the old ones go at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Found after the late deletions ran; before that, the search could return the old pair with
    // its old status.
    auto* pair = panel.findChild<NVDoorPair*>("doors");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->card(NVDoorKind::now)->status(), NVDoorStatus::working());
    EXPECT_NE(pair->card(NVDoorKind::later)->status(), NVDoorStatus::working());
    gate->release();
    // The answer writes to a local variable, so it has to arrive before the test returns.
    ASSERT_TRUE(nv::test::waitUntil([&] { return answered; }, 5000));
}

TEST(MenuBarPanelTest, WalletRowSaysWhatTheWalletCanDo)
{
    int opened = 0, signedIn = 0;
    // One row is taken through three states in turn, which also checks that update() removes what
    // the state before had put there.
    MenuBarWalletRow row(false, {[&] { ++opened; }, [&] { ++signedIn; }});
    WalletAvailability loading;
    loading.kind = WalletAvailability::Kind::Loading;
    row.update(loading);
    EXPECT_TRUE(row.findChildren<NVButton*>().isEmpty());
    EXPECT_TRUE(visibleTexts(&row).contains(loading.message()));

    WalletAvailability out;
    out.kind = WalletAvailability::Kind::SignedOut;
    row.update(out);
    // Gives the loop a turn so that widgets replaced by update() are gone before the search by
    // name.
    QTest::qWait(0);
    auto* signIn = row.findChild<NVButton*>("signIn");
    ASSERT_TRUE(signIn);
    signIn->click();
    EXPECT_EQ(signedIn, 1);

    WalletInfo info;
    info.balanceMinor = 125000;
    WalletAvailability ready;
    ready.kind = WalletAvailability::Kind::Ready;
    ready.wallet = info;
    row.update(ready);
    QTest::qWait(0);
    auto* balance = row.findChild<QLabel*>("balance");
    ASSERT_TRUE(balance);
    // Compared with the wallet's own text, so the test does not depend on how an amount is
    // formatted.
    EXPECT_EQ(balance->text(), info.balanceText());
    row.findChild<NVButton*>("openWallet")->click();
    EXPECT_EQ(opened, 1);
}

TEST(MenuBarPanelTest, WalletButtonAsksForARecharge)
{
    Harness h(TodayDay::morning);
    std::unique_ptr<MenuBarPanel> panel(h.make());
    WalletInfo info;
    info.balanceMinor = 5000;
    // Only the router's side is checked: the row's own states are above.
    auto* row = panel->findChild<MenuBarWalletRow*>("walletRow");
    ASSERT_TRUE(row);
    WalletAvailability ready;
    ready.kind = WalletAvailability::Kind::Ready;
    ready.wallet = info;
    // The ready state is handed straight to the row, so no wallet has to be loaded before the
    // button exists.
    row->update(ready);
    QTest::qWait(0);
    row->findChild<NVButton*>("openWallet")->click();
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::wallet);
    EXPECT_TRUE(AppRouter::shared().wantsRecharge());
    EXPECT_EQ(h.shown, 1);
}

TEST(MenuBarPanelTest, NotInstalledShowsTheInvitationOnly)
{
    Harness h(std::nullopt);
    ASSERT_FALSE(h.state->installed());
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    // The not-set-up form has no scroll area, so scrollArea() is null here and callers have to
    // expect that.
    EXPECT_FALSE(panel->scrollArea());
    EXPECT_FALSE(panel->findChild<MenuBarSectorBlock*>());
    auto* title = panel->findChild<QLabel*>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), tr("mac.panel.notSetUp", QStringLiteral("Norvale")));
    // Setting up goes through the same action as opening the dashboard, hence the count of 1.
    panel->findChild<NVButton*>("setUp")->click();
    EXPECT_EQ(h.shown, 1);
    EXPECT_EQ(panel->accessibleName(), QStringLiteral("Norvale"));
}

TEST(MenuBarPanelTest, HeightFollowsContentAndScreen)
{
    Harness h(TodayDay::blocked);
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    EXPECT_GT(panel->measured(), 240);
    // The harness's screen is 1000 high and the panel may take 960 of it, so taller content
    // scrolls. Below that limit the height is the measured content, rounded.
    EXPECT_EQ(panel->scrollArea()->height(), std::min(960, int(std::lround(panel->measured()))));
    EXPECT_EQ(panel->width(), 360);
}

// The panel's scroll area is no Tab stop of its own (it would show no
// ring): on a short screen, scrolled to its end, Tab goes round the rows'
// controls and brings each back into sight.
TEST(MenuBarPanelTest, TabReachesOnlyControlsEachInSight)
{
    Harness h(TodayDay::blocked);
    // Low enough that the content cannot fit, so Tab has something to scroll back into sight.
    h.screen = 400;
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    // Keyboard focus moves only within an active window, so the round must not start before the
    // window has become active.
    QApplication::setActiveWindow(panel.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    // Repeated until it succeeds, as the end of the scroll range is known only once the layout has
    // settled.
    ASSERT_TRUE(nv::test::waitUntil([&] { return test::scrollToTheEnd(panel.get()); }));
    const test::TabRound round = test::tabRound(panel.get());
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    // Guards against an empty round, which would have no faults either.
    EXPECT_GE(round.stops.size(), 4);
}

// An evening whose Instagram row reads "Closed until 17:30", a time of the
// next day given as the bare clock: a tag that does not fit goes under the
// row's name, so the content keeps the panel's width, nothing is cut, and Tab
// onto a door never scrolls it sideways.
TEST(MenuBarPanelTest, ALongRowTagKeepsThePanelsWidthAtEveryTextSize)
{
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const int choice : {kDefaultTextSizeIndex, 7}) {
        const DynamicTypeSize size = nvChoices().at(choice);
        SCOPED_TRACE(nvLabel(size).toStdString());
        // Set before the panel is built, so its first layout already uses this size.
        NVAppearance::shared().setTextSize(size);
        Harness h(TodayDay::blocked);
        // High enough to show the panel whole, so a tag below the fold is not hidden from the
        // picture.
        h.screen = 1600;
        std::unique_ptr<MenuBarPanel> panel(h.make());
        panel->show();
        QApplication::setActiveWindow(panel.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        auto* ig = child<MenuBarRow>(panel.get(), "row-ig");
        ASSERT_TRUE(ig);
        // The end-of-text anchor makes sure that the bare clock comes last, with no day after it.
        EXPECT_TRUE(ig->accessibleName().contains(QRegularExpression(QStringLiteral("Closed until \\d\\d:\\d\\d$"))))
            << ig->accessibleName().toStdString();
        QScrollArea* area = panel->scrollArea();
        // Content wider than the viewport is what would let the panel scroll sideways.
        EXPECT_LE(area->widget()->width(), area->viewport()->width());
        for (const QString& name : {QStringLiteral("row-ig"), QStringLiteral("row-vert")}) {
            auto* tag = child<MenuBarRow>(panel.get(), name)->findChild<NVStateTag*>("tag");
            ASSERT_TRUE(tag);
            // heightForWidth() tells how much room the words need at the width the tag was given;
            // a tag lower than that would cut its last line.
            EXPECT_LE(tag->heightForWidth(tag->width()), tag->height()) << name.toStdString() << ": its words are cut";
        }
        const QStringList faults = test::layoutFaults(panel.get());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_FALSE(test::saveScreen(panel.get(), QStringLiteral("menu-bar-panel-long-tag-") + QString::number(choice))
                         .isEmpty());
        // Run for its effect: it moves the focus through the stops, and the scroll bar is read
        // afterwards to see whether any of them shifted the content.
        test::tabRound(panel.get());
        EXPECT_EQ(area->horizontalScrollBar()->value(), 0) << "Tab scrolled the panel sideways";
    }
    NVAppearance::shared().setTextSize(before);
}

TEST(MenuBarPanelTest, HeroPlacesTheBlockItIsGiven)
{
    NVPanelHero hero{sampleImprovement(), false};
    MenuBarHeroView view(hero, false);
    EXPECT_EQ(view.accessibleName(), hero.improvement.words.spoken);
    EXPECT_TRUE(view.findChild<QLabel*>("nv.panel.progress"));
    EXPECT_EQ(view.findChild<QLabel*>("days")->text(), QStringLiteral("5"));
    // The block also has words for this week and for today, so this shows that the week's won-back
    // sentence takes the progress line.
    EXPECT_EQ(view.findChild<QLabel*>("nv.panel.progress")->text(), hero.improvement.words.wonBack);

    // Day zero: the start sentence, no progress or today line even with their texts.
    NVPanelHero first = hero;
    first.improvement.words.start = QStringLiteral("Your first week starts today.");
    // Day zero needs both parts set here: a start sentence and a week whose only day is today.
    first.improvement.days = {{"Mon", "M", NVWidgetSnapshot::Improvement::Day::Mark::today}};
    EXPECT_TRUE(first.isDayZero());
    view.setHero(first);
    // setHero() replaces the labels, and without this turn the old progress label could still be
    // found.
    QTest::qWait(0);
    EXPECT_FALSE(view.findChild<QLabel*>("nv.panel.progress"));
    EXPECT_FALSE(view.findChild<QLabel*>("nv.panel.wonBackToday"));
    EXPECT_EQ(view.findChild<QLabel*>("nv.panel.onTrack")->text(), *first.improvement.words.start);

    // Without last week there are no bars at all.
    NVPanelHero noWeeks = hero;
    // An unknown last week is not the same as zero: with no value there is nothing to compare, so
    // the bars and their footer are left out.
    noWeeks.improvement.lastWeekSeconds.reset();
    view.setHero(noWeeks);
    QTest::qWait(0);
    EXPECT_FALSE(view.findChild<QLabel*>("weeksFooter"));

    // The bars are scaled to the larger week: 7200 against 3600 gives 1.0 and 0.5. Two empty weeks
    // give 0 and not a division by zero.
    EXPECT_EQ(MenuBarHeroView::weeks(7200, 3600).thisWeek, 1.0);
    EXPECT_EQ(MenuBarHeroView::weeks(7200, 3600).lastWeek, 0.5);
    EXPECT_EQ(MenuBarHeroView::weeks(0, 0).thisWeek, 0.0);
    // The filled part stays between 8 and the full width. A share of 0 or not-a-number gives 8, a
    // share of 2 is held at 200, and 0.5 of 200 gives 100.
    EXPECT_EQ(MenuBarHeroView::fillWidth(0, 200), 8);
    EXPECT_EQ(MenuBarHeroView::fillWidth(std::nan(""), 200), 8);
    EXPECT_EQ(MenuBarHeroView::fillWidth(2, 200), 200);
    EXPECT_EQ(MenuBarHeroView::fillWidth(0.5, 200), 100);
}

TEST(MenuBarPanelTest, PopupStandsByTheTrayOrAtTheTopRight)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(360, 600);
    // With no tray rectangle the popup goes to the top right corner: 1920 - 360 = 1560.
    EXPECT_EQ(MenuBarPanelWindow::placement(size, {}, screen), QPoint(1560, 0));
    // Centred below the tray icon: QRect::center() of 1000 to 1023 is 1011, and 1011 - 180 = 831,
    // with the top at the icon's lower edge, 24. For the icon at 1900 the same sum gives 1909 -
    // 180 = 1729, held back to 1560, and the popup ends where the tray begins: 1056 - 600 = 456.
    EXPECT_EQ(MenuBarPanelWindow::placement(size, QRect(1000, 0, 24, 24), screen), QPoint(831, 24));
    // Kept on the screen at its right edge, and above a tray at the bottom.
    EXPECT_EQ(MenuBarPanelWindow::placement(size, QRect(1900, 1056, 20, 24), screen), QPoint(1560, 456));
}

// Every panel text that takes the product's name says "Norvale Test" in the
// test edition (here its demonstration, which shares the test with a
// test-channel build) and "Norvale" otherwise.
TEST(MenuBarPanelTest, TheTestEditionNamesItselfInEveryText)
{
    for (const std::optional<DemoTestBuild::Case> edition : {std::optional<DemoTestBuild::Case>(),
                                                              std::optional(DemoTestBuild::Case::accepted)}) {
        // The edition is set before any panel is built, so texts made during construction already
        // carry the right name.
        DemoTestBuild::setState(edition);
        const QString name = edition ? QStringLiteral("Norvale Test") : QStringLiteral("Norvale");
        {
            // The inner block ends this panel and its store before the not-installed pair is
            // built, so the two harnesses never exist together.
            Harness h(TodayDay::morning);
            std::unique_ptr<MenuBarPanel> panel(h.make());
            panel->show();
            EXPECT_EQ(panel->accessibleName(), name);
            EXPECT_EQ(panel->findChild<MenuBarFooter*>()->findChild<NVButton*>("open")->text(),
                      tr("mac.panel.open", name));
            EXPECT_EQ(panel->findChild<MenuBarFocusRow*>()->button()->accessibleDescription(),
                      tr("mac.panel.focusHint", name));
            // Called directly with a version, so the update text can be checked without an update
            // being offered to the panel.
            const QList<MenuBarPanelFacts::Alert> alerts =
                MenuBarPanelFacts::alerts(true, {}, QStringLiteral("2.4.0"), QDateTime::currentDateTimeUtc());
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_EQ(alerts[0].text, tr("mac.panel.updateReady", name, QStringLiteral("2.4.0")));
        }
        Harness h(std::nullopt);
        std::unique_ptr<MenuBarPanel> panel(h.make());
        panel->show();
        EXPECT_EQ(panel->findChild<QLabel*>("title")->text(), tr("mac.panel.notSetUp", name));
        EXPECT_EQ(panel->findChild<NVButton*>("setUp")->text(), tr("mac.panel.setUp", name));
        EXPECT_EQ(panel->accessibleName(), name);
        // The panel's own window (Ctrl+Shift+M) is named in this desktop's words.
        MenuBarPanelWindow window(MenuBarPanelWindow::Mode::window, *h.state, idleDoors(), Updater::shared(), {}, {});
        EXPECT_EQ(window.windowTitle(), name + QStringLiteral(" panel"));
    }
    // Back to the ordinary edition, which the names expected in other tests depend on.
    DemoTestBuild::setState(std::nullopt);
}

TEST(MenuBarPanelTest, Screens)
{
    // Installed and not installed, light and dark, side by side.
    QList<QImage> shots;
    for (bool installed : {true, false}) {
        for (bool dark : {false, true}) {
            // The harness is declared before the canvas, so the panel on the canvas is deleted
            // while its sources still exist.
            Harness h(installed ? std::optional<TodayDay>(TodayDay::blocked) : std::nullopt);
            h.screen = 1600; // the whole panel, no scrolling
            h.realHero = true;
            std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
            auto* column = new QVBoxLayout(canvas.get());
            column->setContentsMargins(0, 0, 0, 0);
            MenuBarPanel* panel = h.make(canvas.get());
            column->addWidget(panel);
            canvas->show();
            // Drawn again once shown, then the canvas is fitted to the result; grabbing earlier
            // could catch a size from before the last layout.
            panel->redraw();
            canvas->adjustSize();
            QTest::qWait(10);
            shots << canvas->grab().toImage();
        }
    }
    int height = 0, width = 0;
    // One row: the height is that of the tallest picture and the width is the sum of all, with a
    // gap of 16 after each.
    for (const QImage& s : shots) {
        height = std::max(height, s.height());
        width += s.width() + 16;
    }
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    int x = 0;
    for (const QImage& s : shots) {
        p.drawImage(QPoint(x, 0), s);
        x += s.width() + 16;
    }
    // Ends the painter before its image is turned into a pixmap.
    p.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sheet));
    shown.resize(sheet.size());
    EXPECT_FALSE(test::saveScreen(&shown, QStringLiteral("menu-bar-panel")).isEmpty());
    // The tray icon's sheet is written by the status label's test.
    EXPECT_FALSE(test::screensDir().isEmpty());
}

TEST(MenuBarPanelTest, AccessibilitySizesStackEveryRow)
{
    Harness h(TodayDay::blocked);
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    auto* ig = panel->findChild<MenuBarRow*>("row-ig");
    ASSERT_TRUE(ig);
    EXPECT_EQ(ig->minimumHeight(), 44);
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
    panel->redraw();
    // The redraw rebuilt the rows. Running the late deletions here makes the next search return
    // the new row, and the pointer taken before must not be used any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel->stackTags());
    ig = panel->findChild<MenuBarRow*>("row-ig");
    ASSERT_TRUE(ig);
    // A stacked row drops the fixed minimum of 44 and takes its height from its content, so a name
    // that wraps has room to grow.
    EXPECT_EQ(ig->minimumHeight(), 0);
    auto* name = ig->findChild<QLabel*>("name");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->wordWrap());
    // The hero's picture shrinks and the week bars stand in rows of their own.
    auto* mood = panel->findChild<QWidget*>("mood");
    ASSERT_TRUE(mood);
    EXPECT_EQ(mood->width(), 64);
    // The text size is shared by the process, so the value saved above is put back.
    NVAppearance::shared().setTextSize(before);
}

TEST(MenuBarPanelTest, TheProgressBlockShowsTheTimeTheEngineCountsAsWonBack)
{
    Harness h(TodayDay::underway);
    h.realHero = true;
    NVStatsSummary summary;
    NVReclaimed reclaimed;
    // The figures differ on purpose from a plain subtraction: 420 - 300 is 120, while the engine
    // reports 95. The panel has to show the reported value, 95 * 60 = 5700 seconds.
    reclaimed.baselineMinutes = 420;
    reclaimed.expectedMinutes = 300;
    reclaimed.reclaimedMinutes = 95;
    summary.reclaimed = reclaimed;
    StatsDesk::Backend b;
    b.installedVersion = [] { return qint64(45); };
    b.fetch = [summary]() -> Engine::StatsSummaryResult { return summary; };
    StatsDesk stats(b);
    // Set before make(), which copies the pointer into the sources. The desk is declared before
    // the panel and so outlives it.
    h.stats = &stats;
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    // Drawing the panel asks the desk; its answer draws the block again.
    ASSERT_TRUE(nv::test::waitUntil([&] { return stats.fetched().has_value(); }, 5000));
    // The answer being there does not mean that the block is drawn yet, so this waits for the hero
    // itself, without calling redraw().
    ASSERT_TRUE(nv::test::waitUntil([&] {
        auto* hero = panel->findChild<MenuBarHeroView*>();
        return hero && hero->hero().improvement.wonBackWeekSeconds == 95 * 60.0;
    }, 2000));
    auto* hero = panel->findChild<MenuBarHeroView*>();
    ASSERT_TRUE(hero->hero().improvement.words.wonBack);
    EXPECT_EQ(hero->findChild<QLabel*>("nv.panel.progress")->text(), *hero->hero().improvement.words.wonBack);
}

#include "core/l10n/NVFormat.h"
#include "gui/display/UnreadDayCard.h"
#include "gui/kit/NVRunsText.h"

// The engine's day cut in half while the panel shows it: the featured site
// keeps its last figures, the panel says since when, the whole file restores it.
TEST(MenuBarPanelTest, ADayThatCannotBeReadKeepsItsFiguresAndSaysSinceWhen)
{
    Harness h(TodayDay::underway);
    std::unique_ptr<MenuBarPanel> panel(h.make());
    panel->show();
    auto* block = child<MenuBarSectorBlock>(panel.get(), "featured");
    ASSERT_TRUE(block);
    // Taken before the file is cut, to compare with what the block shows afterwards.
    const QStringList figures = test::shownTexts(block);
    EXPECT_FALSE(panel->findChild<UnreadDayCard*>());

    // Returns the complete file so that it can be put back later. An empty result would mean there
    // was nothing to cut, and the rest would prove nothing.
    const QByteArray whole = test::cutState(h.store, *h.state);
    ASSERT_FALSE(whole.isEmpty());
    panel->redraw();
    QTest::qWait(20);
    auto* card = panel->findChild<UnreadDayCard*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisibleTo(panel.get()));
    // T0 is the time of the last good reading, which is the moment the sentence has to name.
    EXPECT_TRUE(card->sentence()->text().contains(NVFormat::hhmm(test::guard::at(test::guard::T0))));
    // The open door's countdown moves on from the last reading; nothing reads as a fresh day.
    EXPECT_EQ(test::shownTexts(block).size(), figures.size());
    EXPECT_EQ(block->accessibleName(), QStringLiteral("YouTube"));
    ASSERT_TRUE(block->meter());
    EXPECT_FALSE(test::saveScreen(panel.get(), "panel-day-unread").isEmpty());

    test::putState(h.store, *h.state, whole);
    panel->redraw();
    QTest::qWait(20);
    // The card may be deleted or just hidden once the day reads again; both pass.
    EXPECT_FALSE(panel->findChild<UnreadDayCard*>() && panel->findChild<UnreadDayCard*>()->isVisibleTo(panel.get()));
}

#include <atomic>
#include <memory>

// The panel asks for fresh statistics each time it is shown, never on a
// redraw: made and redrawn while hidden it asks nothing, shown it asks, and
// shown again after a while it asks anew.
TEST(MenuBarPanelTest, TheStatisticsAreAskedForEachTimeThePanelShowsNotOnARedraw)
{
    Harness h(TodayDay::underway);
    auto fetches = std::make_shared<std::atomic<int>>(0);
    StatsDesk::Backend b;
    b.installedVersion = [] { return qint64(45); };
    // Counts the calls that really reach the backend. The counter is shared and atomic, so it
    // holds its value whichever thread runs the fetch.
    b.fetch = [fetches]() -> Engine::StatsSummaryResult {
        ++*fetches;
        return NVStatsSummary{};
    };
    StatsDesk stats(b);
    h.stats = &stats;
    std::unique_ptr<MenuBarPanel> panel(h.make());
    // Ends at once when no question is under way, so it also serves the steps where none is
    // expected.
    const auto settled = [&] { return nv::test::waitUntil([&] { return !stats.asking(); }, 5000); };
    // Each step is more than the desk's one-a-minute pace after the last.
    const auto later = [&] { h.store.clock.advance(120); };

    panel->redraw();
    ASSERT_TRUE(settled());
    EXPECT_EQ(*fetches, 0) << "made and redrawn, never shown";
    panel->show();
    ASSERT_TRUE(settled());
    EXPECT_EQ(*fetches, 1) << "shown";
    // The clock moves on before the redraw so that the desk's pace cannot hide a mistake: if the
    // redraw did ask, the fetch would go through and the count would become 2.
    later();
    panel->redraw();
    ASSERT_TRUE(settled());
    EXPECT_EQ(*fetches, 1) << "redrawn while shown";
    panel->hide();
    later();
    panel->redraw();
    ASSERT_TRUE(settled());
    EXPECT_EQ(*fetches, 1) << "redrawn while hidden";
    // The second showing must bring a fetch of its own: the clock has moved twice since the first,
    // so the pace does not hold it back.
    panel->show();
    ASSERT_TRUE(settled());
    EXPECT_EQ(*fetches, 2) << "shown again";
}
