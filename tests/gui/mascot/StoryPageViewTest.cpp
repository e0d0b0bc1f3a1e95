/*
 * Opens a story page on a prepared day and checks which chapter rows play, which refuse, and which
 * one carries the new mark. A press on an open row starts a player inside the page. A press on a
 * locked row leaves a toast in the memory and shakes the row. The page takes its timing from the
 * driver, so the tests step through a shake instead of waiting for it. They read the toast and the
 * best streak back from the same memory the page was given.
 */
#include "gui/mascot/StoryPageView.h"
#include "support/Patience.h"

#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneChip.h"
#include "gui/mascot/SceneMoveEffect.h"

#include "core/base/Prefs.h"
#include "core/scene/QuobiMemory.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/StoryPlayerView.h"

#include "MascotDay.h"
#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

TEST(StoryPageViewTest, ALockedChapterSaysWhenItOpensAnOpenOnePlays)
{
    galleryCanvas(false)->deleteLater();
    // The day is built with 20, the best streak read back at the end. That opens row 5 and leaves
    // row 6 locked, so the two rows stand on either side of the border.
    MascotDay day(TodayDay::morning, 20);
    SceneDriver& driver = day.driver;
    SceneSounds& sounds = day.sounds;
    QuobiMemory& memory = day.memory;
    GuardState& g = day.state;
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
    // The shake is over after 0.6 s of the driver's time. Until then buzzing() gives the number of
    // the refused row.
    driver.advance(0.6);
    EXPECT_FALSE(page.buzzing());

    page.row(2)->setFocus();
    QTest::keyClick(page.row(2), Qt::Key_Space);
    ASSERT_TRUE(page.player());
    // Rows count from one and picks from zero, so row 2 plays Pick::of(1). The loop below asks for
    // the player before each press because the story may end on the way, and its limit of 8 keeps
    // a story that never ends from hanging the test.
    EXPECT_EQ(page.player()->player().pick, StoryBook::Pick::of(1));
    // Space finishes and turns each panel; the story ends and the page is back.
    for (int i = 0; i < 8 && page.player(); ++i)
        QTest::keyClick(page.player(), Qt::Key_Space);
    QApplication::processEvents();
    // Either outcome counts as being back on the page: no player at all, or one that is hidden.
    EXPECT_FALSE(page.player() && page.player()->isVisible());
    EXPECT_EQ(memory.best(), 20) << "playing records nothing";
}

TEST(StoryPageViewTest, ALockedRowsWholeCardShakesOrDipsWithReducedMotion)
{
    galleryCanvas(false)->deleteLater();
    for (const bool reduced : {false, true}) {
        MascotDay day(TodayDay::morning, 5);
        StoryPageView page(day.state, [] {}, nullptr, {day.driver.timing(), &day.memory, day.sounds.player.get()});
        nvScope(&page, {.forceReduceMotion = reduced});
        page.show();
        QApplication::setActiveWindow(&page);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        SceneActivity::shared().update();
        QAbstractButton* locked = page.row(8);
        ASSERT_TRUE(locked);
        // Taken before the click, to show later that the shake is only painted and the layout
        // never moves the row.
        const QRect place = locked->geometry();
        QTest::mouseClick(locked, Qt::LeftButton);
        // At 0.12 s the shake is still under way, so there is an offset or a lowered opacity to
        // see.
        day.driver.advance(0.12);
        // The next frame draws the moment reached; the whole card is drawn moved.
        SceneMoveEffect* effect = nullptr;
        // The effect is looked up afresh on each try, since the row may have none until its next
        // frame. The pointer is kept outside the lambda for the checks that follow the wait.
        const auto moved = [&] {
            effect = qobject_cast<SceneMoveEffect*>(locked->graphicsEffect());
            return effect && (reduced ? effect->move().opacity < 1 : effect->move().dx != 0);
        };
        ASSERT_TRUE(nv::test::waitUntil([&] { return moved(); }, 2000));
        if (reduced) {
            EXPECT_EQ(effect->move().dx, 0) << "its opacity dips, it does not move";
        }
        EXPECT_EQ(locked->geometry(), place) << "the layout keeps it in place";
        EXPECT_FALSE(page.row(7)->graphicsEffect()) << "the other rows stand still";
        // Once the motion is over the effect is taken off the row, not left on it at rest.
        day.driver.advance(1);
        QApplication::processEvents();
        EXPECT_FALSE(locked->graphicsEffect());
    }
}

// The new mark follows the streak and the best streak alone: playing a chapter records nothing.
TEST(StoryPageViewTest, TheNewestOpenChapterStaysNewAndPlayingRecordsNothing)
{
    galleryCanvas(false)->deleteLater();
    MascotDay day(TodayDay::morning);
    // Declared before the memory that holds a bare pointer to it, so it is destroyed after it.
    std::unique_ptr<Prefs> prefs = Prefs::inMemory({});
    QuobiMemory memory(prefs.get());
    memory.saw(5, QStringLiteral("2026-01-01"), std::nullopt, 0);
    StoryPageView page(day.state, [] {}, nullptr, {day.driver.timing(), &memory, day.sounds.player.get()});
    page.show();
    QApplication::processEvents();
    // Walks up from row 1 and stops at the first locked row, or past the last one, where row()
    // gives null. With rows 1 to 3 open it ends at 3.
    int newest = 1;
    while (page.row(newest + 1) && page.row(newest + 1)->property("nvOpen").toBool())
        ++newest;
    // At least two open chapters are needed, or newest - 1 would name no row.
    ASSERT_GT(newest, 1);
    EXPECT_TRUE(page.row(newest)->findChild<SceneChip*>()) << "the newest open chapter says New";
    EXPECT_FALSE(page.row(newest - 1)->findChild<SceneChip*>());

    const QStringList before = prefs->keys();
    for (int played : {newest - 1, newest}) {
        QTest::mouseClick(page.row(played), Qt::LeftButton);
        ASSERT_TRUE(page.player());
        QTest::keyClick(page.player(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(page.row(newest)->findChild<SceneChip*>()) << "still new after chapter " << played;
    }
    EXPECT_EQ(prefs->keys(), before) << "nothing was written";
}

TEST(StoryPageViewTest, Screen)
{
    galleryCanvas(false)->deleteLater();
    QuobiMemory memory(nullptr);
    memory.saw(5, QStringLiteral("2026-01-01"), std::nullopt, 0);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    // The empty braces leave the timing at its default, and the page gets no sound player.
    StoryPageView page(g, [] {}, nullptr, {{}, &memory, nullptr});
    page.resize(600, 1500);
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(saveScreen(&page, QStringLiteral("story-page")).isEmpty());
}
