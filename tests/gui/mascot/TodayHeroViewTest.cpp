/*
 * Shows a TodayHeroView in a window over a guard store written for a chosen day and checks its
 * mood, sheets, toasts, day check, layout, header buttons and cards. Time runs on two clocks: the
 * SceneDriver moves delays and animations, the store's clock moves the day, and Qt events are
 * processed where a change must reach the widgets. The QuobiMemory given in the options is where
 * both sides meet: tests raise a moment or a secret in it, or read from it what the hero has
 * recorded or taken. Some tests also change state shared by the whole process, such as the shared
 * Prefs, the look, the router and the hero's parts, so those reset or restore it. Two tests paint
 * their heroes into a picture and save it in the screens folder.
 */
#include "gui/mascot/TodayHeroView.h"
#include "support/Patience.h"

#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/widgets/NVDaysOnTrack.h"
#include "support/TempDir.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVAppearance.h"
#include "gui/focus/KeepBannerContent.h"
#include "gui/focus/TodayFocusCard.h"
#include "gui/mascot/HeroBannerRow.h"
#include "gui/mascot/HeroHeader.h"
#include "gui/mascot/HeroIconButton.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/StoryPageView.h"
#include "gui/mascot/StreakPageView.h"
#include "gui/mascot/TodayNoteCardView.h"
#include "gui/mascot/TodayStreakCardView.h"
#include "core/l10n/QuobiVoice.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SecretsCardModel.h"
#include "core/scene/TodayCards.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/StoryMomentView.h"
#include "gui/mascot/TodaySceneView.h"

#include "MascotDay.h"
#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStackedWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <tuple>
#include <QVBoxLayout>

#include "core/focus/FocusDesk.h"
#include "platform/OSInternet.h"

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

namespace {

// One hero on screen with what it depends on. The order of the members matters: they are destroyed
// from the last to the first, so the window, and the hero inside it, goes before the store,
// memory, sounds and driver the hero was given.
struct Hero {
    SceneDriver driver;
    SceneSounds sounds;
    // Made without a Prefs; the tests that look at stored values build their own memory over a
    // Prefs in a temporary folder.
    QuobiMemory memory{nullptr};
    guard::Store store;
    std::unique_ptr<QWidget> window;
    // Owned by the window through Qt's parent, so it is not deleted here.
    TodayHeroView* hero = nullptr;

    // Writes the day first, since the hero needs the resulting GuardState, then builds, shows and
    // measures the hero. The simple form gets a window 360 high, the full form 900. A test starts
    // 1.5 s of driver time after the hero was shown, so its own steps count from there.
    explicit Hero(TodayDay day = TodayDay::morning, bool dark = false, bool simple = true, int width = 900,
                  std::function<void()> onFocusLock = [] {})
    {
        GuardState& g = writeDay(store, day);
        window.reset(galleryCanvas(dark));
        window->resize(width, simple ? 360 : 900);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        TodayHeroView::Options o;
        // The last function answers a range with its lower end, so what the scene draws from it is
        // the same on each run.
        o.scene = {driver.timing(), {sounds.player.get(), {}}, [](double lo, double) { return lo; }};
        o.memory = &memory;
        o.sound = sounds.player.get();
        o.simple = simple;
        hero = new TodayHeroView(g, std::move(onFocusLock), window.get(), o);
        column->addWidget(hero);
        column->addStretch(1);
        window->show();
        // Showing and laying out go through events; without this pass the hero would not yet have
        // its measured width when the window is resized again.
        QApplication::processEvents();
        // The side-by-side start asks for more room than a narrow window has; once stacked it fits.
        window->resize(width, window->height());
        QApplication::processEvents();
        driver.advance(1.5);
    }

    // Looks a button up by its object name. The result is null when the hero has no such button of
    // type T, which the simple form's test relies on; name HeroIconButton as T to read a symbol or
    // an angle.
    template <typename T = QAbstractButton>
    T* button(const char* id) const
    {
        return hero->findChild<T*>(QString::fromLatin1(id));
    }
};

// The full form's parts as the application wires them, with the banner's face
// drawn from a sample (the real banner draws only what the server asks for).
struct FullParts {
    // The parts are set for the class, not for one hero, so this has to be built before the heroes
    // that should have them and stay alive as long as they do. Declaring it first in a test gives
    // both.
    FullParts()
    {
        TodayHeroView::setParts({[](GuardState& g, QWidget* parent) -> QWidget* {
                                     return new TodayFocusCard(g, FocusDesk::shared(), platform::OSInternet::shared(),
                                                               parent);
                                 },
                                 [](GuardState&, QWidget* parent) -> QWidget* {
                                     const KeepBannerModel sample{QStringLiteral("Keep today's focus going: add €5"),
                                                                  QStringLiteral("Add"), QStringLiteral("Hide"),
                                                                  {}, 500, QStringLiteral("topup.500")};
                                     auto* banner = new KeepBannerContent(sample, [] {}, [] {}, parent);
                                     // The linked-account test finds the banner by this name, both
                                     // to see it there and to see it gone.
                                     banner->setObjectName(QStringLiteral("keep-banner"));
                                     return banner;
                                 }});
    }
    // Puts back empty parts, also when a failed ASSERT leaves the test early, so the next test
    // does not inherit these.
    ~FullParts() { TodayHeroView::setParts({}); }
};

// A hero over `g` on screen, telling `memory`, as the Today page holds it.
std::unique_ptr<QWidget> shownHero(GuardState& g, QuobiMemory& memory, SceneDriver& driver, SceneSounds& sounds)
{
    // The caller gets the window and with it the hero. The state, memory, driver and sounds are
    // held by reference or pointer, so they must outlive what is returned. Unlike Hero, this
    // leaves the driver where it stands.
    std::unique_ptr<QWidget> window(galleryCanvas(false));
    window->resize(900, 400);
    TodayHeroView::Options o;
    o.scene = {driver.timing(), {sounds.player.get(), {}}, [](double lo, double) { return lo; }};
    o.memory = &memory;
    o.sound = sounds.player.get();
    (new QVBoxLayout(window.get()))->addWidget(new TodayHeroView(g, [] {}, window.get(), o));
    window->show();
    QApplication::processEvents();
    return window;
}

// The look the button chooses is the application's; each test leaves it as it was.
struct KeepsLook {
    // Read as the object is made, so it must be declared before the first click on the look
    // button.
    NVAppearance::Mode mode = NVAppearance::shared().mode();
    ~KeepsLook() { NVAppearance::shared().setMode(mode); }
};

} // namespace

// The mood comes from the stored day, and the title, subtitle and colours must agree with it: a
// morning is free in mood and in world, a blocked day is caged in mood and trapped in world.
// Expected texts go through QuobiVoice as well, so a change of wording alone does not break the
// test.
TEST(TodayHeroViewTest, TheHeaderFollowsTheMood)
{
    Hero morning(TodayDay::morning);
    EXPECT_EQ(morning.hero->mood(), SceneMood::free);
    EXPECT_EQ(morning.hero->titleText(), QuobiVoice::say(TodayHeroText::title()));
    EXPECT_EQ(morning.hero->subtitleText(), QuobiVoice::say({QStringLiteral("today.sub"), {}}));
    EXPECT_EQ(NVViewEnv::of(morning.hero).quobiColors.world, QuobiWorld::free);
    EXPECT_EQ(morning.hero->scene()->height(), TodayHeroView::kBand);
    // The scene stands in its band, the hero's full width and 220 points high.
    auto* band = morning.hero->findChild<QWidget*>(QStringLiteral("nv.today.band"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->size(), QSize(morning.hero->width(), TodayHeroView::kBand));
    EXPECT_EQ(morning.hero->scene()->parentWidget(), band);

    Hero blocked(TodayDay::blocked);
    EXPECT_EQ(blocked.hero->mood(), SceneMood::caged);
    EXPECT_EQ(blocked.hero->subtitleText(), QuobiVoice::say({QStringLiteral("today.sub.trapped"), {}}));
    EXPECT_EQ(NVViewEnv::of(blocked.hero).quobiColors.world, QuobiWorld::trapped);
}

// Nothing here tells the memory a day: showing the hero inside Hero is enough for it to be
// recorded.
TEST(TodayHeroViewTest, ComingOnScreenTellsTheMemoryTheDay)
{
    Hero h;
    EXPECT_EQ(h.memory.lastDay(), TodayFacts(*h.store.store, Clock::now()).dayKey());
    EXPECT_TRUE(h.hero->findChild<TodaySceneView*>(QStringLiteral("nv.today.scene"))) << "the scene keeps its own name";
}

TEST(TodayHeroViewTest, AMomentRaisedWhileCoveredShowsOnceUncovered)
{
    Hero h;
    h.hero->setCovered(true);
    h.memory.setMoment(StoryMoment::celebrate(7));
    // Well past the 0.6 s a moment waits before it shows, so it is the cover that holds it back
    // and not the delay.
    h.driver.advance(2);
    EXPECT_FALSE(h.hero->sheet()) << "the extra-time sheet is up";
    EXPECT_TRUE(h.memory.moment()) << "it waits with the memory";

    h.hero->setCovered(false);
    // The wait starts at uncovering: after 0.5 s there is no sheet yet, and 0.15 s more makes 0.65
    // s, just past 0.6.
    h.driver.advance(0.5);
    EXPECT_FALSE(h.hero->sheet());
    h.driver.advance(0.15);
    ASSERT_TRUE(h.hero->sheet());
    EXPECT_EQ(h.hero->sheet()->id(), QStringLiteral("moment-celebrate(days: 7)"));
    EXPECT_FALSE(h.memory.moment()) << "taken once on screen";
    auto* moment = qobject_cast<StoryMomentView*>(h.hero->sheetWindow());
    ASSERT_TRUE(moment);
    // An open moment must not disable the scene behind it.
    EXPECT_TRUE(h.hero->scene()->isEnabled());

    // A second moment raised while this one is up waits for it to close.
    h.memory.setMoment(StoryMoment::lost(4, false));
    // Longer than the 0.6 s delay, so a hero that did not wait for the open sheet would have
    // changed it by now.
    h.driver.advance(1);
    EXPECT_EQ(h.hero->sheet()->id(), QStringLiteral("moment-celebrate(days: 7)"));
    // Escape goes to the sheet's own window. The event pass after it lets the hero see the sheet
    // closed, and from then the second moment has its own 0.6 s wait, covered by the 0.65 s step.
    QTest::keyClick(moment, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(h.hero->sheet());
    h.driver.advance(0.65);
    ASSERT_TRUE(h.hero->sheet());
    EXPECT_EQ(h.hero->sheet()->moment, StoryMoment::lost(4, false));
    h.hero->sheetWindow()->close();
}

// A moment is taken from the memory when the hero goes to show it; a sheet
// or a cover that comes in the 0.6 s before it shows drops it for good.
TEST(TodayHeroViewTest, AMomentMetByACoverBeforeItShowsIsDropped)
{
    Hero h;
    h.memory.setMoment(StoryMoment::celebrate(7));
    // Half of the wait: the memory has already given the moment up, but no sheet is open. The
    // cover below falls into this gap, unlike in the test before, where the cover came first and
    // the moment stayed in the memory.
    h.driver.advance(0.3);
    EXPECT_FALSE(h.memory.moment()) << "taken at once";
    h.hero->setCovered(true);
    // 0.3 + 0.5 = 0.8 s, so the moment's time to show passes while the hero is covered.
    h.driver.advance(0.5);
    EXPECT_FALSE(h.hero->sheet());
    h.hero->setCovered(false);
    // Long enough for a whole new wait, so a moment that had been kept or put back would show
    // here.
    h.driver.advance(2);
    EXPECT_FALSE(h.hero->sheet()) << "not shown later";
    EXPECT_FALSE(h.memory.moment());
}

TEST(TodayHeroViewTest, AFoundSecretToastsOverTheHero)
{
    Hero h;
    h.memory.find(SecretID::kiss, true);
    // No driver step comes before this: the toast has to be up as soon as the secret is found.
    ASSERT_TRUE(h.hero->toastHost()->shown());
    EXPECT_TRUE(h.hero->toastHost()->shownText().contains(QuobiVoice::say(SecretIDs::name(SecretID::kiss))));
    // Outlasts the toast. The end is read from the memory, so the toast must be cleared there and
    // not merely hidden by its host.
    h.driver.advance(2.7);
    EXPECT_FALSE(h.memory.toast());
}

TEST(TodayHeroViewTest, ANewDayWhileHiddenWaitsForTheHeroToComeBack)
{
    MascotDay day;
    SceneDriver& driver = day.driver;
    SceneSounds& sounds = day.sounds;
    QuobiMemory& memory = day.memory;
    guard::Store& store = day.store;
    GuardState& g = day.state;
    std::unique_ptr<QWidget> window(galleryCanvas(false));
    window->resize(900, 400);
    // Pages in a stack hide the hero the way a change of page does, with its window still on
    // screen.
    auto* stack = new QStackedWidget(window.get());
    (new QVBoxLayout(window.get()))->addWidget(stack);
    TodayHeroView::Options o;
    o.scene = {driver.timing(), {sounds.player.get(), {}}, [](double lo, double) { return lo; }};
    o.memory = &memory;
    o.sound = sounds.player.get();
    auto* hero = new TodayHeroView(g, [] {}, stack, o);
    stack->addWidget(hero);
    auto* elsewhere = new QWidget(stack);
    stack->addWidget(elsewhere);
    window->show();
    QApplication::processEvents();
    // Reads the optional directly, which holds because the hero has just been shown and has
    // recorded its day.
    const QString today = *memory.lastDay();
    stack->setCurrentWidget(elsewhere);
    // Midnight passes while Progress or Settings is on screen.
    store.clock.advance(24 * 3600);
    // Follows a move of the clock that stands for time really passing, so that the day counts as
    // lived. The tests with a wrongly set clock leave this call out after the wrong setting.
    liveUntilNow(store, g);
    QApplication::processEvents();
    const QString tomorrow = TodayFacts(g, Clock::now()).dayKey();
    ASSERT_NE(tomorrow, today);
    EXPECT_EQ(memory.lastDay(), today) << "a hidden hero checks no day";
    EXPECT_FALSE(memory.toast());
    // Longer than a toast lasts, so one raised while the hero was hidden would be over; the toast
    // checked below has to come from the return.
    driver.advance(SceneToastHost::kSeconds + 1);

    stack->setCurrentWidget(hero);
    QApplication::processEvents();
    EXPECT_EQ(memory.lastDay(), tomorrow) << "the check runs on coming back";
    ASSERT_TRUE(memory.toast());
    // Checks the ending alone and leaves open what stands before it.
    EXPECT_TRUE(QuobiVoice::say(*memory.toast()).endsWith(QLatin1String(". A new day, a new sky.")));
    EXPECT_EQ(hero->toastHost()->shown(), memory.toast()) << "shown where it was raised";
    driver.advance(SceneToastHost::kSeconds + 0.1);
    EXPECT_FALSE(memory.toast()) << "once";
}

// The clock set a day forward while the hero shows, then back: no day ended,
// so the best run, the days-on-track ledger and the story stay as they were
// (stored too). The day that does end counts as ever.
TEST(TodayHeroViewTest, AClockSetADayForwardAndBackLeavesNoMemories)
{
    test::TempDir folder;
    // The memory's values go to this file in a temporary folder, while the days-on-track ledger is
    // kept in the shared Prefs. That is why the two are read and cleared separately.
    Prefs prefs(folder.filePath("prefs.json"));
    QuobiMemory memory(&prefs);
    // Days left in the ledger by another test would change the total, so it starts without one.
    Prefs::shared().remove(NVDaysOnTrack::kLedgerKey);
    SceneDriver driver;
    SceneSounds sounds;
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    liveUntilNow(store, g);
    const std::unique_ptr<QWidget> window = shownHero(g, memory, driver, sounds);

    const QString today = TodayFacts(g, Clock::now()).dayKey();
    const qint64 streak = TodayFacts(g, Clock::now()).streak().days;
    ASSERT_EQ(memory.lastDay(), today);
    // Makes the later checks mean something: with the best run equal to the running streak, one
    // day wrongly counted would raise it at once.
    ASSERT_EQ(memory.best(), streak);
    const qint64 onTrack = g.daysOnTrackAll();
    const auto ledger = Prefs::shared().text(NVDaysOnTrack::kLedgerKey);
    ASSERT_TRUE(ledger);
    // Reads the four stored values anew at each call, three from this test's file and the ledger
    // from the shared Prefs, so one comparison covers them all.
    const auto stored = [&] {
        return std::tuple(prefs.intValue(QuobiMemory::kBestKey), prefs.intValue(QuobiMemory::kLastStreakKey),
                          prefs.text(QuobiMemory::kLastDayKey), Prefs::shared().text(NVDaysOnTrack::kLedgerKey));
    };
    const auto before = stored();

    // The two jumps add up to zero, so the clock ends where it began, before midnight. The checks
    // run after both, since a wrong day could be kept either on the way out or on the way back.
    for (const double by : {24 * 3600.0, -24 * 3600.0}) {
        SCOPED_TRACE(by);
        // A jump with a plain refresh and no liveUntilNow: the date changes, but the hours between
        // were not lived.
        store.clock.jump(by);
        g.refresh();
        QApplication::processEvents();
        EXPECT_EQ(memory.best(), streak) << "no run longer than the one lived";
        EXPECT_EQ(memory.lastDay(), today);
        EXPECT_FALSE(memory.moment()) << "no story of a day that did not end";
        EXPECT_FALSE(memory.toast());
        EXPECT_EQ(g.daysOnTrackAll(), onTrack) << "today is not over";
        EXPECT_EQ(stored(), before);
    }

    // Midnight comes: today is counted, told and remembered.
    store.clock.advance(16 * 3600);
    liveUntilNow(store, g);
    QApplication::processEvents();
    const QString tomorrow = TodayFacts(g, Clock::now()).dayKey();
    ASSERT_NE(tomorrow, today);
    EXPECT_EQ(memory.lastDay(), tomorrow);
    EXPECT_EQ(memory.best(), streak + 1);
    EXPECT_EQ(prefs.intValue(QuobiMemory::kBestKey), streak + 1);
    // Either form will do, as the test asks only that the finished day is told.
    EXPECT_TRUE(memory.toast() || memory.moment());
    EXPECT_EQ(g.daysOnTrackAll(), onTrack + 1);
}

// One start with the clock far ahead, then the right clock again: the
// engine lived none of the days between, so the best run, the last day and
// the days-on-track total keep none of them (stored too), and the next real
// midnight is told and counted as ever.
TEST(TodayHeroViewTest, AStartWithTheClockFarAheadKeepsNoDayItSkipped)
{
    test::TempDir folder;
    Prefs prefs(folder.filePath("prefs.json"));
    Prefs::shared().remove(NVDaysOnTrack::kLedgerKey);
    SceneDriver driver;
    SceneSounds sounds;
    guard::Store store;
    // One lived morning is set up before the first start, so there is a real streak to protect.
    liveUntilNow(store, writeDay(store, TodayDay::morning));
    const QDateTime morning = store.clock.now();
    // A start of the program at the clock's time: its store, its memory, its hero on screen.
    const auto start = [&] {
        // Each start makes a new state and a new memory, and the window and memory are gone again
        // when the function returns. What passes from one start to the next is therefore what was
        // stored. The results are copied into the tuple while all of them still exist.
        GuardState& g = store.make();
        g.refresh();
        QuobiMemory memory(&prefs);
        const std::unique_ptr<QWidget> window = shownHero(g, memory, driver, sounds);
        return std::tuple(memory.best(), memory.lastDay(), g.daysOnTrackAll(), TodayFacts(g, Clock::now()).streak().days);
    };
    const auto stored = [&] {
        return std::tuple(prefs.intValue(QuobiMemory::kBestKey), prefs.text(QuobiMemory::kLastDayKey),
                          Prefs::shared().text(NVDaysOnTrack::kLedgerKey));
    };
    const auto lived = start();
    const auto [best, today, onTrack, streak] = lived;
    // The fixture's clock gives this date; the day after it is expected at the end of the test.
    ASSERT_EQ(today, QStringLiteral("2026-01-01"));
    ASSERT_EQ(best, streak);
    const auto before = stored();

    store.clock.set(QDateTime(QDate(2100, 1, 1), QTime(12, 0), Qt::UTC));
    // Of the values returned under the wrong clock the best run alone is compared. What must not
    // have changed on disk, the last day and the ledger among it, is checked by stored().
    EXPECT_EQ(std::get<0>(start()), best) << "no run longer than the one lived";
    EXPECT_EQ(stored(), before);
    // Ten minutes after the morning, still the same day, so a start here has to return exactly
    // what the first one did.
    store.clock.set(morning.addSecs(600));
    EXPECT_EQ(start(), lived);
    EXPECT_EQ(stored(), before);

    // Midnight comes: the day is counted, told and remembered.
    store.clock.set(morning.addSecs(24 * 3600));
    // The state is taken from the store again, because start() has called make() several times
    // since the morning was written.
    liveUntilNow(store, *store.store);
    const auto [nextBest, nextDay, nextOnTrack, nextStreak] = start();
    EXPECT_EQ(nextDay, QStringLiteral("2026-01-02"));
    // The best run was equal to the streak before, so one more lived day makes it streak + 1; the
    // 74 skipped years add nothing.
    EXPECT_EQ(nextBest, streak + 1);
    EXPECT_EQ(nextOnTrack, onTrack + 1);
    // The ledger is in the shared Prefs and would otherwise stay for later tests.
    Prefs::shared().remove(NVDaysOnTrack::kLedgerKey);
}

// The 30-second look at the day runs only while the hero can be seen, and reads the day again as it comes back.
TEST(TodayHeroViewTest, TheHerosClockRestsWhileItsPageIsHiddenOrTheWindowMinimised)
{
    Hero h;
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    // The window system reports activation and minimising in its own time, so the test waits up to
    // 2 s for SceneActivity to agree before it looks at the hero's clock.
    ASSERT_TRUE(nv::test::waitUntil([&] { return SceneActivity::shared().visible(); }, 2000));
    EXPECT_TRUE(h.hero->ticking());
    h.hero->hide();
    // Hiding and showing the hero itself takes effect at once; no waiting is needed as it is for
    // the window.
    EXPECT_FALSE(h.hero->ticking()) << "a hidden page keeps no clock";
    h.hero->show();
    EXPECT_TRUE(h.hero->ticking());
    h.window->showMinimized();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !SceneActivity::shared().visible(); }, 2000));
    EXPECT_FALSE(h.hero->ticking()) << "nor a minimised window";
    h.window->showNormal();
    h.window->activateWindow();
    ASSERT_TRUE(nv::test::waitUntil([&] { return SceneActivity::shared().visible(); }, 2000));
    EXPECT_TRUE(h.hero->ticking());
}

TEST(TodayHeroViewTest, Screen)
{
    const struct {
        TodayDay day;
        const char* focus;
    } days[] = {{TodayDay::morning, nullptr}, {TodayDay::underway, nullptr}, {TodayDay::blocked, nullptr},
                {TodayDay::morning, "focus"}};
    // Two columns of 900 for light and dark, four rows of 360 for the days listed above.
    QImage sheet(2 * 900, 4 * 360, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int dark = 0; dark < 2; ++dark)
        for (int i = 0; i < 4; ++i) {
            SceneDriver driver;
            SceneSounds sounds;
            QuobiMemory memory(nullptr);
            guard::Store store;
            // Written before writeDay, so the focus that runs until an hour after T0 is already in
            // the folder when the state is made.
            if (days[i].focus)
                store.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), guard::T0 + 3600}});
            GuardState& g = writeDay(store, days[i].day);
            if (i == 1) {
                // Nearly all of the allowance used: the owner gives chase.
                const double now = Clock::nowSeconds();
                // The two windows began an hour ago and add up to 860 + 100 = 960 used. They are
                // written after writeDay, so the state has to be refreshed to see them, and that
                // must happen before the hero is built.
                EngineStateFixture().window(QStringLiteral("yt"), now - 3600, 860).window(QStringLiteral("ig"), now - 3600, 100).writeTo(store.folder);
                g.refresh();
            }
            std::unique_ptr<QWidget> window(galleryCanvas(dark));
            window->resize(900, 360);
            nvScope(window.get(), {.dark = bool(dark)});
            auto* column = new QVBoxLayout(window.get());
            TodayHeroView::Options o;
            o.scene = {driver.timing(), {sounds.player.get(), {}}, [](double lo, double) { return lo; }};
            o.memory = &memory;
            o.sound = sounds.player.get();
            auto* hero = new TodayHeroView(g, [] {}, window.get(), o);
            column->addWidget(hero);
            column->addStretch(1);
            window->show();
            QApplication::processEvents();
            // Three seconds of driver time before the picture is taken, so the scene is drawn well
            // after its start.
            driver.advance(3);
            window->update();
            if (i == 1) {
                EXPECT_EQ(hero->mood(), SceneMood::chase);
            }
            // The look picks the column and the day the row: dark with the third day lands at
            // (900, 720).
            p.drawImage(QPoint(dark * 900, i * 360), window->grab().toImage());
        }
    // The painter has to let go of the image before it is saved.
    p.end();
    const QString path = screensDir() + QStringLiteral("/today-hero.png");
    EXPECT_TRUE(sheet.save(path));
}

TEST(TodayHeroViewTest, TheFullFormSitsSideBySideFrom760PointsAndStacksBelow)
{
    FullParts parts;
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    TodayHeroView::Options o;
    o.simple = false;
    o.memory = nullptr;
    // Before it is measured it lays out for 900 points.
    TodayHeroView unshown(g, [] {}, nullptr, o);
    EXPECT_TRUE(unshown.wide());

    // 760 and 759 stand on the two sides of the limit; 1100 and 500 lie well clear of it.
    const struct {
        int width;
        bool wide;
    } cases[] = {{760, true}, {759, false}, {1100, true}, {500, false}};
    for (const auto& c : cases) {
        Hero h(TodayDay::morning, false, false, c.width);
        SCOPED_TRACE(c.width);
        // Stops here if the window did not get the width asked for, since the layout checks below
        // would then test another case.
        ASSERT_EQ(h.hero->width(), c.width);
        EXPECT_EQ(h.hero->wide(), c.wide);
        TodaySceneView* scene = h.hero->scene();
        if (c.wide) {
            EXPECT_EQ(scene->size(), TodayHeroView::kWideScene);
            // The column beside the scene: header, streak card, banner, focus card, note card.
            EXPECT_GE(h.hero->header()->x(), scene->geometry().right() + 24);
            EXPECT_GT(h.hero->streakCard()->y(), h.hero->header()->geometry().bottom());
        } else {
            EXPECT_EQ(scene->height(), TodayHeroView::kStackedSceneHeight);
            // The scene takes the hero's width up to its largest stacked width, so a narrow hero
            // shrinks it and a wider one does not stretch it.
            EXPECT_EQ(scene->width(), std::min(c.width, TodayHeroView::kStackedSceneWidth));
            EXPECT_GT(scene->y(), h.hero->header()->geometry().bottom());
            EXPECT_GT(h.hero->streakCard()->y(), scene->geometry().bottom());
        }
        // From the streak card down the order is the same in both layouts; where the scene and
        // header stand is what differs.
        EXPECT_GT(h.hero->bannerRow()->y(), h.hero->streakCard()->geometry().bottom());
        EXPECT_GT(h.hero->focusCard()->y(), h.hero->bannerRow()->geometry().bottom());
        EXPECT_GT(h.hero->noteCard()->y(), h.hero->focusCard()->geometry().bottom());
        EXPECT_TRUE(h.hero->focusCard()->isVisible());
        EXPECT_EQ(h.hero->focusCard()->objectName(), QStringLiteral("focus-card"));
    }

    // Narrowed and widened again, it moves between the two.
    Hero h(TodayDay::morning, false, false, 900);
    // 700 lies below the limit of 760 and 800 above it, so the same hero must change its layout
    // both ways.
    h.window->resize(700, 900);
    QApplication::processEvents();
    EXPECT_FALSE(h.hero->wide());
    h.window->resize(800, 900);
    QApplication::processEvents();
    EXPECT_TRUE(h.hero->wide());

    // The simple form has neither the buttons nor the cards.
    Hero simple;
    // The parts are still set at this point, so the missing cards come from the simple form itself
    // and not from a lack of factories.
    EXPECT_FALSE(simple.button("nv.today.music"));
    EXPECT_FALSE(simple.hero->focusCard());
    EXPECT_FALSE(simple.hero->bannerRow());
    EXPECT_FALSE(simple.hero->streakCard());
    EXPECT_FALSE(simple.hero->noteCard());
    EXPECT_EQ(simple.hero->scene()->height(), TodayHeroView::kBand);
}

TEST(TodayHeroViewTest, TheKeepBannerShowsOnlyForALinkedAccount)
{
    FullParts parts;
    Hero h(TodayDay::morning, false, false);
    ASSERT_TRUE(h.hero->bannerRow());
    EXPECT_TRUE(h.hero->bannerRow()->banner());
    EXPECT_TRUE(h.hero->findChild<KeepBannerContent*>(QStringLiteral("keep-banner")));

    // The account file is replaced under a running hero. The refresh makes the state read it, and
    // the event pass lets the banner row follow.
    h.store.folder.json("account.json", QJsonObject{{"linked", false}});
    h.store.store->refresh();
    QApplication::processEvents();
    EXPECT_FALSE(h.hero->bannerRow()->banner());
    EXPECT_FALSE(h.hero->bannerRow()->isVisible());
    // The banner has to leave the hero's tree, not just become invisible.
    EXPECT_FALSE(h.hero->findChild<KeepBannerContent*>(QStringLiteral("keep-banner")));
}

TEST(TodayHeroViewTest, TheMusicButtonTurnsMusicOffThenBackToShortPlaysWithAToast)
{
    Hero h(TodayDay::morning, false, false);
    // Starts from a mode other than the one the button returns to. Setting it in code does not
    // count as touching the player, as checked below; a click does.
    h.sounds.player->setMusic(QuobiMusicMode::always);
    auto* music = h.button<HeroIconButton>("nv.today.music");
    ASSERT_TRUE(music);
    // The symbol shows the present state while the accessible name says what a click will do, so
    // with music on the name is the one for turning it off.
    EXPECT_EQ(music->symbol(), QStringLiteral("speaker.wave.2"));
    EXPECT_EQ(music->accessibleName(), QuobiVoice::say({QStringLiteral("today.a11y.musicOff"), {}}));
    EXPECT_FALSE(h.sounds.player->touched());

    QTest::mouseClick(music, Qt::LeftButton);
    EXPECT_EQ(h.sounds.player->settings().music, QuobiMusicMode::off);
    EXPECT_TRUE(h.sounds.player->touched());
    ASSERT_TRUE(h.memory.toast());
    EXPECT_EQ(h.memory.toast()->key, QStringLiteral("toast.musicOff"));
    EXPECT_TRUE(h.hero->toastHost()->shown());
    EXPECT_EQ(music->symbol(), QStringLiteral("speaker.slash"));
    EXPECT_EQ(music->accessibleName(), QuobiVoice::say({QStringLiteral("today.a11y.musicOn"), {}}));

    QTest::mouseClick(music, Qt::LeftButton);
    // The earlier mode, always, does not come back: turning music on again gives short plays.
    EXPECT_EQ(h.sounds.player->settings().music, QuobiMusicMode::short_);
    ASSERT_TRUE(h.memory.toast());
    EXPECT_EQ(h.memory.toast()->key, QStringLiteral("toast.musicOn"));
    EXPECT_EQ(music->symbol(), QStringLiteral("speaker.wave.2"));
}

TEST(TodayHeroViewTest, TheLookButtonChoosesTheOtherLookWithItsSoundAndSpins)
{
    // Made before the loop, so it holds the look from before any click.
    KeepsLook keep;
    // The symbol and sound belong to the change on offer: a dark hero shows the sun and goes light
    // with a trill, a light one shows the moon and goes dark with a chirp.
    const struct {
        bool dark;
        NVAppearance::Mode becomes;
        const char* sound;
        const char* symbol;
    } cases[] = {{true, NVAppearance::Mode::light, "trill", "sun.max"}, {false, NVAppearance::Mode::dark, "chirp2", "moon"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        Hero h(TodayDay::morning, c.dark, false);
        auto* look = h.button<HeroIconButton>("nv.today.theme");
        ASSERT_TRUE(look);
        EXPECT_EQ(look->symbol(), QString::fromLatin1(c.symbol));
        // Forgets what was played while the hero came on screen, so that the list holds the
        // click's sound alone.
        h.sounds.played.clear();
        QTest::mouseClick(look, Qt::LeftButton);
        EXPECT_EQ(NVAppearance::shared().mode(), c.becomes);
        EXPECT_EQ(h.sounds.played, QStringList{QString::fromLatin1(c.sound)});
        EXPECT_EQ(h.hero->header()->themeSpin(), 1);
        // On its way round, then at rest a full turn on.
        h.driver.advance(0.15);
        // After 0.15 s the symbol has clearly left its start and not yet come round. At rest it
        // stands near 360 rather than back at 0, with 2 degrees allowed for the animation's
        // settling.
        EXPECT_GT(look->angle(), 30);
        EXPECT_LT(look->angle(), 330);
        h.driver.advance(3);
        EXPECT_NEAR(look->angle(), 360, 2);
        QTest::mouseClick(look, Qt::LeftButton);
        // The count grows with each click and is not cleared when a turn ends.
        EXPECT_EQ(h.hero->header()->themeSpin(), 2);
    }

    // Under reduced motion the symbol never turns; the look still changes.
    Hero h(TodayDay::morning, false, false);
    // Set on the window after the hero was built, so the button must follow the setting in force
    // at the click.
    nvScope(h.window.get(), {.dark = false, .forceReduceMotion = true});
    auto* look = h.button<HeroIconButton>("nv.today.theme");
    QTest::mouseClick(look, Qt::LeftButton);
    EXPECT_EQ(NVAppearance::shared().mode(), NVAppearance::Mode::dark);
    h.driver.advance(0.15);
    EXPECT_EQ(look->angle(), 0);
    EXPECT_FALSE(look->spinning());
}

TEST(TodayHeroViewTest, TheHeaderButtonsAreReachedByKeyboardAndNamed)
{
    // The router is shared, so the test starts from its reset state and resets it again at the
    // end; otherwise the tab chosen below would carry over.
    AppRouter::shared().resetForTests();
    int focusLock = 0;
    Hero h(TodayDay::morning, false, false, 900, [&] { ++focusLock; });
    // Qt gives a widget keyboard focus only in an active window, so the focus checks need this
    // wait.
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    // Listed in the order Tab must visit them. The names fit the starting state: music on offers
    // off, and the light look offers night.
    const char* ids[] = {"nv.today.weekly", "nv.today.music", "nv.today.theme", "nv.today.focus"};
    const char* labels[] = {"today.a11y.weekly", "today.a11y.musicOff", "today.a11y.night", "focus.title"};
    QAbstractButton* first = h.button(ids[0]);
    ASSERT_TRUE(first);
    // Focus is set by hand on the first button alone; the others have to be reached by Tab.
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ids[i]);
        QAbstractButton* b = h.button(ids[i]);
        ASSERT_TRUE(b);
        EXPECT_EQ(QApplication::focusWidget(), b);
        EXPECT_EQ(b->accessibleName(), QuobiVoice::say({QString::fromLatin1(labels[i]), {}}));
        EXPECT_EQ(b->toolTip(), b->accessibleName());
        if (i < 3)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    h.sounds.played.clear();
    // Space is tried on the first button and Return on the last, so both keys are seen to press a
    // header button: one changes the router's tab, the other runs the function given to the hero.
    QTest::keyClick(h.button(ids[0]), Qt::Key_Space);
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::progress);
    EXPECT_EQ(h.sounds.played, QStringList{QStringLiteral("tap")});
    QTest::keyClick(h.button(ids[3]), Qt::Key_Return);
    EXPECT_EQ(focusLock, 1);
    AppRouter::shared().resetForTests();
}

TEST(TodayHeroViewTest, TheCardsOpenTheirPagesAndThePreviewTheThirtyDayMomentAfterAPause)
{
    Hero h(TodayDay::morning, false, false);
    // The card must show the streak worked out from the same state by sceneInputs, so no number is
    // fixed here.
    EXPECT_EQ(h.hero->streakCard()->card().days, *sceneInputs(*h.store.store, Clock::now()).streak);
    QTest::mouseClick(h.hero->noteCard(), Qt::LeftButton);
    ASSERT_TRUE(h.hero->sheet());
    EXPECT_EQ(h.hero->sheet()->id(), QStringLiteral("story"));
    EXPECT_TRUE(qobject_cast<StoryPageView*>(h.hero->sheetWindow()));
    h.hero->sheetWindow()->close();
    // The hero learns through events that its sheet has closed; the next card is clicked only
    // after that.
    QApplication::processEvents();
    EXPECT_FALSE(h.hero->sheet());

    QTest::mouseClick(h.hero->streakCard()->streakButton(), Qt::LeftButton);
    ASSERT_TRUE(h.hero->sheet());
    EXPECT_EQ(h.hero->sheet()->id(), QStringLiteral("streak"));
    auto* page = qobject_cast<StreakPageView*>(h.hero->sheetWindow());
    ASSERT_TRUE(page);
    // The real streak is not 30, so the 30-day moment below can only come from the preview button.
    EXPECT_NE(page->streak(), 30);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("nv.streak.preview")), Qt::LeftButton);
    // The streak page goes at once and the moment follows after a pause: still nothing at 0.3 s,
    // there at 0.3 + 0.06 = 0.36 s.
    EXPECT_FALSE(h.hero->sheet());
    h.driver.advance(0.3);
    EXPECT_FALSE(h.hero->sheet());
    h.driver.advance(0.06);
    ASSERT_TRUE(h.hero->sheet());
    EXPECT_EQ(h.hero->sheet()->id(), QStringLiteral("moment-celebrate(days: 30)"));
    ASSERT_TRUE(qobject_cast<StoryMomentView*>(h.hero->sheetWindow()));
    h.hero->sheetWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(h.hero->sheet());
}

TEST(TodayHeroViewTest, FullScreen)
{
    FullParts parts;
    // Wide and stacked, light and dark, in a 2 by 2 sheet.
    const int widths[] = {1000, 620};
    const int height = 900;
    // 1000 + 620 = 1620 wide and 2 × 900 = 1800 high. The second column starts at 1000, so the
    // dark stacked hero is drawn at (1000, 900).
    QImage sheet(widths[0] + widths[1], 2 * height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int dark = 0; dark < 2; ++dark)
        for (int i = 0; i < 2; ++i) {
            Hero h(TodayDay::morning, bool(dark), false, widths[i]);
            h.window->resize(widths[i], height);
            QApplication::processEvents();
            h.driver.advance(3);
            // Confirms that each picture shows the layout its column stands for.
            EXPECT_EQ(h.hero->wide(), i == 0);
            p.drawImage(QPoint(i * widths[0], dark * height), h.window->grab().toImage());
        }
    p.end();
    EXPECT_TRUE(sheet.save(screensDir() + QStringLiteral("/today-hero-full.png")));
}
