#include "gui/mascot/TodayHeroView.h"

#include "core/base/Clock.h"
#include "core/l10n/QuobiVoice.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SecretsCardModel.h"
#include "core/scene/TodayCards.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/StoryMomentView.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

namespace {

struct Hero {
    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory{nullptr};
    guard::Store store;
    std::unique_ptr<QWidget> window;
    TodayHeroView* hero = nullptr;

    explicit Hero(TodayDay day = TodayDay::morning, bool dark = false)
    {
        GuardState& g = writeDay(store, day);
        window.reset(galleryCanvas(dark));
        window->resize(900, 360);
        auto* column = new QVBoxLayout(window.get());
        TodayHeroView::Options o;
        o.scene = {driver.timing(), {sounds.player.get(), {}}, [](double lo, double) { return lo; }};
        o.memory = &memory;
        o.sound = sounds.player.get();
        hero = new TodayHeroView(g, [] {}, window.get(), o);
        column->addWidget(hero);
        column->addStretch(1);
        window->show();
        QApplication::processEvents();
        driver.advance(1.5);
    }
};

} // namespace

TEST(TodayHeroViewTest, TheHeaderFollowsTheMood)
{
    Hero morning(TodayDay::morning);
    EXPECT_EQ(morning.hero->mood(), SceneMood::free);
    EXPECT_EQ(morning.hero->titleText(), QuobiVoice::say(TodayHeroText::title()));
    EXPECT_EQ(morning.hero->subtitleText(), QuobiVoice::say({QStringLiteral("today.sub"), {}}));
    EXPECT_EQ(NVViewEnv::of(morning.hero).quobiColors.world, QuobiWorld::free);
    EXPECT_EQ(morning.hero->scene()->height(), TodayHeroView::kBand);

    Hero blocked(TodayDay::blocked);
    EXPECT_EQ(blocked.hero->mood(), SceneMood::caged);
    EXPECT_EQ(blocked.hero->subtitleText(), QuobiVoice::say({QStringLiteral("today.sub.trapped"), {}}));
    EXPECT_EQ(NVViewEnv::of(blocked.hero).quobiColors.world, QuobiWorld::trapped);
}

TEST(TodayHeroViewTest, ComingOnScreenTellsTheMemoryTheDay)
{
    Hero h;
    EXPECT_EQ(h.memory.lastDay(), TodayFacts(*h.store.store, Clock::now()).dayKey());
}

TEST(TodayHeroViewTest, AMomentRaisedWhileCoveredShowsOnceUncovered)
{
    Hero h;
    h.hero->setCovered(true);
    h.memory.setMoment(StoryMoment::celebrate(7));
    h.driver.advance(2);
    EXPECT_FALSE(h.hero->sheet()) << "the extra-time sheet is up";
    EXPECT_TRUE(h.memory.moment()) << "it waits with the memory";

    h.hero->setCovered(false);
    h.driver.advance(0.5);
    EXPECT_FALSE(h.hero->sheet());
    h.driver.advance(0.15);
    ASSERT_TRUE(h.hero->sheet());
    EXPECT_EQ(h.hero->sheet()->id(), QStringLiteral("moment-celebrate(days: 7)"));
    EXPECT_FALSE(h.memory.moment()) << "taken once on screen";
    auto* moment = qobject_cast<StoryMomentView*>(h.hero->sheetWindow());
    ASSERT_TRUE(moment);
    EXPECT_TRUE(h.hero->scene()->isEnabled());

    // A second moment raised while this one is up waits for it to close.
    h.memory.setMoment(StoryMoment::lost(4, false));
    h.driver.advance(1);
    EXPECT_EQ(h.hero->sheet()->id(), QStringLiteral("moment-celebrate(days: 7)"));
    QTest::keyClick(moment, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(h.hero->sheet());
    h.driver.advance(0.65);
    ASSERT_TRUE(h.hero->sheet());
    EXPECT_EQ(h.hero->sheet()->moment, StoryMoment::lost(4, false));
    h.hero->sheetWindow()->close();
}

TEST(TodayHeroViewTest, AFoundSecretToastsOverTheHero)
{
    Hero h;
    h.memory.find(SecretID::kiss, true);
    ASSERT_TRUE(h.hero->toastHost()->shown());
    EXPECT_TRUE(h.hero->toastHost()->shownText().contains(QuobiVoice::say(SecretIDs::name(SecretID::kiss))));
    h.driver.advance(2.7);
    EXPECT_FALSE(h.memory.toast());
}

TEST(TodayHeroViewTest, Screen)
{
    const struct {
        TodayDay day;
        const char* focus;
    } days[] = {{TodayDay::morning, nullptr}, {TodayDay::underway, nullptr}, {TodayDay::blocked, nullptr},
                {TodayDay::morning, "focus"}};
    QImage sheet(2 * 900, 4 * 360, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int dark = 0; dark < 2; ++dark)
        for (int i = 0; i < 4; ++i) {
            SceneDriver driver;
            SceneSounds sounds;
            QuobiMemory memory(nullptr);
            guard::Store store;
            if (days[i].focus)
                store.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), guard::T0 + 3600}});
            GuardState& g = writeDay(store, days[i].day);
            if (i == 1) {
                // Nearly all of the allowance used: the owner gives chase.
                const double now = Clock::nowSeconds();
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
            driver.advance(3);
            window->update();
            if (i == 1) {
                EXPECT_EQ(hero->mood(), SceneMood::chase);
            }
            p.drawImage(QPoint(dark * 900, i * 360), window->grab().toImage());
        }
    p.end();
    const QString path = screensDir() + QStringLiteral("/today-hero.png");
    EXPECT_TRUE(sheet.save(path));
}
