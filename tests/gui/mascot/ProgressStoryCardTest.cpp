/*
 * Drives the story card from sheet to sheet: the streak page opens from the tile or through
 * setSheet(), leads on to the preview, friends or story page, and each close must end with no
 * sheet. sheet() tells which one is open and sheetWindow() gives its dialog, which has to be
 * fetched again after every move. The step from one page to the next waits on the test's own
 * clock, so the tests advance that clock instead of sleeping. One further test saves a picture of
 * the card.
 */
#include "gui/mascot/ProgressStoryCard.h"

#include "core/scene/QuobiMemory.h"
#include "gui/mascot/MascotPages.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/StreakPageView.h"
#include "gui/mascot/StoryMomentView.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

TEST(ProgressStoryCardTest, TabReachesTheStreakTileSpaceOpensEscapeCloses)
{
    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory(nullptr);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    std::unique_ptr<QWidget> window(galleryCanvas(false));
    auto* column = new QVBoxLayout(window.get());
    // A known place to start from: it is created before the card, so the next Tab stop after it
    // should be the streak tile.
    auto* before = new QLineEdit(window.get());
    column->addWidget(before);
    auto* card = new ProgressStoryCard(g, window.get(), {driver.timing(), &memory, sounds.player.get(), {}});
    column->addWidget(card);
    window->resize(900, 300);
    window->show();
    // QApplication reports a focus widget only in the active window, so the window is activated
    // and exposed before the focus is set.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), card->streakTile());
    QTest::keyClick(card->streakTile(), Qt::Key_Space);
    ASSERT_TRUE(card->sheet());
    EXPECT_EQ(card->sheet()->id(), QStringLiteral("streak"));
    auto* page = qobject_cast<StreakPageView*>(card->sheetWindow());
    ASSERT_TRUE(page);
    QTest::keyClick(page, Qt::Key_Escape);
    // Gives the close its turn in the event loop before the card is asked again.
    QApplication::processEvents();
    EXPECT_FALSE(card->sheet());

    // From the streak page to the preview: the page closes, the moment follows 0.35 s later.
    QTest::keyClick(card->streakTile(), Qt::Key_Space);
    // Fetched again, because the page from the first round has been closed.
    page = qobject_cast<StreakPageView*>(card->sheetWindow());
    ASSERT_TRUE(page);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("nv.streak.preview")), Qt::LeftButton);
    EXPECT_FALSE(card->sheet());
    // 0.3 s is still short of the 0.35 s pause; the 0.06 s after it bring the clock to 0.36 s,
    // just past it. In between, the card must report no sheet.
    driver.advance(0.3);
    EXPECT_FALSE(card->sheet());
    driver.advance(0.06);
    ASSERT_TRUE(card->sheet());
    EXPECT_EQ(card->sheet()->id(), QStringLiteral("moment-celebrate(days: 30)"));
    // The preview is the celebration itself: its share button and Later, which closes to no sheet.
    auto* moment = qobject_cast<StoryMomentView*>(card->sheetWindow());
    ASSERT_TRUE(moment);
    EXPECT_TRUE(moment->findChild<QAbstractButton*>(QStringLiteral("nv.moment.share")));
    ASSERT_TRUE(moment->laterButton());
    QTest::mouseClick(moment->laterButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Long enough for a delayed page to open, so finding no sheet means that none was waiting.
    driver.advance(0.36);
    EXPECT_FALSE(card->sheet()) << "Later closes the preview, and the streak page does not come back";
}

TEST(ProgressStoryCardTest, Screen)
{
    QuobiMemory memory(nullptr);
    // Gives the memory a best run of 12 for the card to work with.
    memory.saw(12, QStringLiteral("2026-01-01"), std::nullopt, 0);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    std::unique_ptr<QWidget> window(galleryCanvas(false));
    auto* column = new QVBoxLayout(window.get());
    // Nothing is opened here, so the card gets default timing and no sound player.
    column->addWidget(new ProgressStoryCard(g, window.get(), {{}, &memory, nullptr, {}}));
    window->resize(900, 140);
    window->show();
    QApplication::processEvents();
    EXPECT_FALSE(saveScreen(window.get(), QStringLiteral("progress-story-card")).isEmpty());
}

namespace {
// The card alone on a canvas, its sheets driven by the test's clock.
struct CardOnCanvas {
    // Members are built in this order and destroyed in reverse. The window goes first and takes
    // the card with it, while the store, memory, sounds and driver that the card uses are still
    // there.
    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory{nullptr};
    guard::Store store;
    std::unique_ptr<QWidget> window{galleryCanvas(false)};
    // A plain pointer, as the window is its parent and deletes it. Its initialiser uses all the
    // members above, so it must stay below them.
    ProgressStoryCard* card = new ProgressStoryCard(writeDay(store, TodayDay::morning), window.get(),
                                                    {driver.timing(), &memory, sounds.player.get(), {}});
    CardOnCanvas() { window->show(); }
};
} // namespace

TEST(ProgressStoryCardTest, TheStreakPageLeadsToTheFriendsPageOnceGrowthGivesOne)
{
    CardOnCanvas c;
    SceneDriver& driver = c.driver;
    ProgressStoryCard* card = c.card;
    // Counted by the page maker through a reference, so the maker must be taken out again before
    // this variable goes away.
    int made = 0;
    MascotPages::set(HeroSheet::Kind::friends, [&](GuardState&, QWidget* over) {
        ++made;
        return new QDialog(over);
    });
    // Opens the page directly, without going through the tile.
    card->setSheet(HeroSheet::of(HeroSheet::Kind::streak));
    auto* friends = card->sheetWindow()->findChild<QAbstractButton*>(QStringLiteral("nv.streak.friends"));
    ASSERT_TRUE(friends);
    QTest::mouseClick(friends, Qt::LeftButton);
    driver.advance(0.36);
    // The maker may run more than once; what matters is that the card asked it for a page.
    EXPECT_GE(made, 1);
    ASSERT_TRUE(card->sheet());
    EXPECT_EQ(card->sheet()->id(), QStringLiteral("friends"));
    card->sheetWindow()->close();
    // The makers are shared by the whole process. An empty one removes the test's own, so no later
    // test calls it.
    MascotPages::set(HeroSheet::Kind::friends, {});
}

// Any page's close returns to no sheet, also a page opened from the streak page.
TEST(ProgressStoryCardTest, APageOpenedFromTheStreakPageClosesToNoSheet)
{
    CardOnCanvas c;
    SceneDriver& driver = c.driver;
    ProgressStoryCard* card = c.card;
    // Only the friends page needs a maker from the test; the preview and the story open without
    // one being set here.
    MascotPages::set(HeroSheet::Kind::friends, [&](GuardState&, QWidget* over) { return new QDialog(over); });
    const struct {
        const char* button;
        QString opened;
    } moves[] = {{"nv.streak.preview", QStringLiteral("moment-celebrate(days: 30)")},
                 {"nv.streak.friends", QStringLiteral("friends")},
                 {"nv.streak.story", QStringLiteral("story")}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.button);
        // Each round starts again from the streak page, as the round before it must have ended
        // with no sheet.
        card->setSheet(HeroSheet::of(HeroSheet::Kind::streak));
        auto* page = qobject_cast<StreakPageView*>(card->sheetWindow());
        ASSERT_TRUE(page);
        auto* button = page->findChild<QAbstractButton*>(QString::fromLatin1(move.button));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        driver.advance(0.36);
        ASSERT_TRUE(card->sheet());
        ASSERT_EQ(card->sheet()->id(), move.opened);
        // Closes the dialog the way Escape does.
        card->sheetWindow()->reject();
        QApplication::processEvents();
        // A full second is well past the 0.35 s pause, so a streak page due to return would be
        // open by now.
        driver.advance(1.0);
        EXPECT_FALSE(card->sheet()) << "no page comes back";
        EXPECT_FALSE(card->sheetWindow());
    }
    MascotPages::set(HeroSheet::Kind::friends, {});
}
