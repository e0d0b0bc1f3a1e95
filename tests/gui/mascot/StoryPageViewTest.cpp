#include "gui/mascot/StoryPageView.h"

#include "core/scene/QuobiMemory.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/StoryPlayerView.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

TEST(StoryPageViewTest, ALockedChapterSaysWhenItOpensAnOpenOnePlays)
{
    galleryCanvas(false)->deleteLater();
    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory(nullptr);
    memory.saw(20, QStringLiteral("2026-01-01"), std::nullopt, 0);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    StoryPageView page(g, [] {}, nullptr, {driver.timing(), &memory, sounds.player.get()});
    page.show();
    QApplication::processEvents();
    ASSERT_TRUE(page.row(6));
    EXPECT_EQ(page.row(5)->property("nvOpen").toBool(), true);
    EXPECT_EQ(page.row(6)->property("nvOpen").toBool(), false);

    page.row(6)->setFocus();
    QTest::keyClick(page.row(6), Qt::Key_Space);
    ASSERT_TRUE(memory.toast());
    EXPECT_EQ(memory.toast()->key, QStringLiteral("storyPage.opensOn"));
    EXPECT_TRUE(page.toastHost()->shown());
    EXPECT_EQ(page.buzzing(), 6);
    EXPECT_FALSE(page.player());
    driver.advance(0.6);
    EXPECT_FALSE(page.buzzing());

    page.row(2)->setFocus();
    QTest::keyClick(page.row(2), Qt::Key_Space);
    ASSERT_TRUE(page.player());
    EXPECT_EQ(page.player()->player().pick, StoryBook::Pick::of(1));
    // Space finishes and turns each panel; the story ends and the page is back.
    for (int i = 0; i < 8 && page.player(); ++i)
        QTest::keyClick(page.player(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_FALSE(page.player() && page.player()->isVisible());
    EXPECT_EQ(memory.best(), 20) << "playing records nothing";
}

TEST(StoryPageViewTest, Screen)
{
    galleryCanvas(false)->deleteLater();
    QuobiMemory memory(nullptr);
    memory.saw(5, QStringLiteral("2026-01-01"), std::nullopt, 0);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    StoryPageView page(g, [] {}, nullptr, {{}, &memory, nullptr});
    page.resize(600, 1500);
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(saveScreen(&page, QStringLiteral("story-page")).isEmpty());
}
