// One streak on every screen: a local run that covers the whole history is
// raised to the engine's count, whichever screen asks for the day's facts.
#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SceneInputs.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/mascot/ProgressStoryCard.h"
#include "gui/mascot/StreakPageView.h"
#include "gui/mascot/TodayHeroView.h"
#include "gui/mascot/TodayStreakCardView.h"
#include "support/Patience.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "support/EngineStateFixture.h"
#include "support/Gallery.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "tools/engine-sim/StatsEngine.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

// Gives the engine a streak longer than any run the local history could hold, then reads the
// number from the facts, the scene, the hero, the story card and the streak page.
TEST(OneStreakTest, EveryScreenCountsTheEnginesStreakOverALocalRunOfAllHistory)
{
    SimEngine engine(54);
    sim::SimWorld world(engine.folder().path());
    sim::StatsEngine stats(engine.sim());
    world.install(engine.sim());
    world.setInstalled(true);
    world.setHealth(healthyReport(Clock::nowSeconds()));
    world.setAccount(QJsonObject{{"linked", true}, {"device_id", "d1"}, {"updated_at", 1.0}});
    // A light month: every day within its limits, the history older than the two weeks the store reads.
    const QDate today = QDate::currentDate();
    // Counts from 30 days back down to 0, which makes 31 days with today.
    for (int back = 30; back >= 0; --back)
        world.setHistoryDay(today.addDays(-back).toString(Qt::ISODate), QJsonObject{{"yt", 120}, {"ig", 60}});
    // Forty is more than the 31 days written above, so a screen that shows 40 can have it from the
    // engine alone.
    stats.setSummary(QJsonObject{{"streak", 40}});
    GuardState::Options options;
    options.intervalMs = 0;
    GuardState g(GuardState::Backend::live(), GuardState::Neighbours{}, options);
    g.refresh();
    const QDateTime now = Clock::now();
    // Passing no summary gives the local run by itself. The same facts without that argument are
    // expected to say 40 further down.
    const TodayFacts::Streak local = TodayFacts(g, now, std::nullopt).streak();
    // Both conditions must hold or the rest proves nothing: the run has to reach the edge of the
    // loaded days, and it has to be shorter than the engine's count.
    ASSERT_TRUE(local.more) << "the local run reaches the start of the loaded days";
    ASSERT_LT(local.days, 40);

    StatsDesk::shared().refresh(g, now);
    // The summary arrives in the background, so the facts and the screens are read only after the
    // desk holds it.
    ASSERT_TRUE(nv::test::waitUntil([] { return StatsDesk::shared().summary().has_value(); }, 5000));
    EXPECT_EQ(TodayFacts(g, now).streak().days, 40);
    EXPECT_EQ(sceneInputs(g, now).streak, 40) << "the scene's mood";

    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory(nullptr);
    // Declared after the driver, the sounds and the memory, so it is destroyed before them,
    // together with the hero and the card that point to them.
    std::unique_ptr<QWidget> window(galleryCanvas(false));
    auto* column = new QVBoxLayout(window.get());
    TodayHeroView::Options heroOptions;
    // The function takes the lower bound of each range, which leaves nothing in the scene to
    // chance.
    heroOptions.scene = {driver.timing(), {sounds.player.get(), {}}, [](double lo, double) { return lo; }};
    heroOptions.memory = &memory;
    heroOptions.sound = sounds.player.get();
    heroOptions.simple = false;
    auto* hero = new TodayHeroView(g, [] {}, window.get(), heroOptions);
    column->addWidget(hero);
    auto* card = new ProgressStoryCard(g, window.get(), {driver.timing(), &memory, sounds.player.get(), {}});
    column->addWidget(card);
    window->resize(1000, 1000);
    window->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(hero->streakCard());
    EXPECT_EQ(hero->streakCard()->card().days, 40) << "the hero's card";
    // The test never writes to this memory itself, so a best run of 40 was put there by the
    // widgets that share it.
    EXPECT_EQ(memory.best(), 40) << "what the hero's memory saw";
    EXPECT_TRUE(card->streakTile()->accessibleName().contains(QStringLiteral("40")))
        << card->streakTile()->accessibleName().toStdString();
    StreakPageView page(g, {}, nullptr, {driver.timing(), &memory, sounds.player.get()});
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.streak(), 40) << "the streak page";

    // The engine stops first, then the pool is drained, so no background job is still running when
    // the objects above are destroyed.
    engine->stop();
    nv::backgroundPool().waitForDone();
}
