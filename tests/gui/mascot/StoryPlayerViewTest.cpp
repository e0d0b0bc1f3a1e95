/*
 * Plays stories in a StoryPlayerView and checks its typing, page turns, background, controls and
 * what a screen reader is offered. A press has two stages: while the line is typing it shows the
 * rest, and once the line is whole it turns the page or, on the last panel, calls the closing
 * callback. Keys, taps and the accessible action all lead into these same stages. Most tests step
 * a driver's clock to reach an exact moment, and count calls of the callback to see that a story
 * ends once.
 */
#include "gui/mascot/StoryPlayerView.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/StoryCloseButton.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/TabFocus.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(StoryPlayerViewTest, TypingStepsByUserPerceivedCharacters)
{
    const struct {
        QString text;
        int count;
    } cases[] = {
        {QStringLiteral("Quobi"), 5},
        // Hindi: a consonant with its vowel sign is one character to a reader.
        {QStringLiteral("\u0928\u092E\u0938\u094D\u0924\u0947"), 3},
        // A flag and a family are one each, whatever their code points.
        {QStringLiteral("Hi \U0001F1EE\U0001F1F3 \U0001F468\u200D\U0001F469\u200D\U0001F467!"), 7},
        {QString(), 0},
    };
    for (const auto& c : cases) {
        // Each entry is the offset just past one character, counted in QString's 16-bit units. The
        // third case is 17 units long but has 7 ends: three for "Hi ", one for the flag's 4 units,
        // one for the space, one for the family's 8 units and one for the exclamation mark.
        const QList<int> ends = StoryPlayerView::graphemeEnds(c.text);
        EXPECT_EQ(ends.size(), c.count) << c.text.toStdString();
        // An empty text gives an empty list, and last() may not be called on one.
        if (!ends.isEmpty()) {
            EXPECT_EQ(ends.last(), c.text.size());
        }
    }
}

TEST(StoryPlayerViewTest, AClickFinishesTheLineTheNextTurnsThePageSpaceEndsTheStory)
{
    test::galleryCanvas(false)->deleteLater();
    test::SceneDriver driver;
    test::SceneSounds sounds;
    // An inactive player makes no sound, and the check for the swish below needs one.
    sounds.player->setActive(true);
    int closed = 0;
    StoryPlayerView player(StoryBook::Pick::of(8), [&] { ++closed; }, nullptr, driver.timing(), sounds.player.get());
    player.show();
    QApplication::processEvents();
    ASSERT_EQ(player.player().index, 0);
    EXPECT_EQ(player.shownActors(), 1);
    EXPECT_EQ(player.player().shown, 0);
    // The actors come in 0.18 s apart: the first is there at 0, the second at 0.18. Typing waits
    // the same time again and begins at 0.36.
    driver.advance(0.18);
    EXPECT_EQ(player.shownActors(), 2);
    // The extra millisecond carries the clock just past 0.36, so rounding can't leave the first
    // character out.
    driver.advance(0.18 + 0.001);
    EXPECT_EQ(player.player().shown, 1) << "typing begins after the last actor's wait";
    // Each character takes 0.028 s, so three more steps bring the count from 1 to 4.
    driver.advance(0.028 * 3);
    EXPECT_EQ(player.player().shown, 4);
    // left(4) counts 16-bit units while shown counts characters. The two agree because this
    // caption begins with plain letters of one unit each.
    EXPECT_EQ(player.typed(), player.caption().left(4));
    EXPECT_FALSE(player.backButton()->isVisible());

    QTest::keyClick(&player, Qt::Key_Space);
    EXPECT_EQ(player.player().shown, player.player().length) << "the line finishes";
    EXPECT_EQ(player.player().index, 0);
    QTest::keyClick(&player, Qt::Key_Space);
    EXPECT_EQ(player.player().index, 1) << "the page turns";
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("swish")));
    EXPECT_TRUE(player.backButton()->isVisible());
    QTest::keyClick(&player, Qt::Key_Left);
    EXPECT_EQ(player.player().index, 0);
    QTest::keyClick(&player, Qt::Key_Right);
    QTest::keyClick(&player, Qt::Key_Right);
    ASSERT_EQ(player.player().index, 1);
    ASSERT_TRUE(player.player().isLast());
    // The new panel is typing again, so the first press only completes its line. The callback runs
    // on the second.
    QTest::keyClick(&player, Qt::Key_Space);
    QTest::keyClick(&player, Qt::Key_Space);
    EXPECT_EQ(closed, 1) << "the last panel's second press ends the story";
}

// A screen reader finds the hint's words as the player's one action of its
// own; running it does what a click does: finish the line, turn the page, and
// on the last panel, named "close" now, end the story.
TEST(StoryPlayerViewTest, TheHintsWordsNameTheActionAScreenReaderTurnsThePagesWith)
{
    test::galleryCanvas(false)->deleteLater();
    test::SceneDriver driver;
    test::SceneSounds sounds;
    int closed = 0;
    StoryPlayerView player(StoryBook::Pick::of(8), [&] { ++closed; }, nullptr, driver.timing(), sounds.player.get());
    player.show();
    QApplication::processEvents();
    // Typing begins at 0.36 s, so half a second lands about five characters into the line. The
    // first action below needs a line that is still unfinished.
    driver.advance(0.5);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(&player);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Dialog);
    QAccessibleActionInterface* actions = a11y->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Both names come from the voice, not from literals, so the test holds in whatever language it
    // speaks. They have to differ, or the checks for which of them is offered would prove nothing.
    const QString next = QuobiVoice::say({QStringLiteral("story.tapNext"), {}});
    const QString close = QuobiVoice::say({QStringLiteral("story.tapClose"), {}});
    ASSERT_NE(next, close);
    ASSERT_FALSE(player.player().isLast());
    // value(0) gives an empty string for an empty list, so having no action shows up as a failed
    // comparison and not as a crash.
    EXPECT_EQ(actions->actionNames().value(0), next);
    EXPECT_FALSE(actions->actionNames().contains(close));
    ASSERT_LT(player.player().shown, player.player().length) << "still typing";

    actions->doAction(next);
    EXPECT_EQ(player.player().shown, player.player().length) << "the line finishes";
    EXPECT_EQ(player.player().index, 0);
    actions->doAction(next);
    EXPECT_EQ(player.player().index, 1) << "the page turns";
    ASSERT_TRUE(player.player().isLast());
    EXPECT_EQ(actions->actionNames().value(0), close);
    EXPECT_FALSE(actions->actionNames().contains(next));
    // The list now offers only the closing words. An action is matched by its current name, so a
    // screen reader that still holds the old one cannot end the story by accident.
    actions->doAction(next);
    EXPECT_EQ(player.player().index, 1) << "a name no longer offered does nothing";
    actions->doAction(close);
    actions->doAction(close);
    EXPECT_EQ(closed, 1) << "the last panel's second run ends the story";
}

TEST(StoryPlayerViewTest, TabReachesANamedCloseButtonThatSpaceAndAClickPress)
{
    test::galleryCanvas(false)->deleteLater();
    const QString close = QuobiVoice::say({QStringLiteral("story.close"), {}});
    ASSERT_FALSE(close.isEmpty());
    // Each way of pressing gets its own player, because the press ends the story.
    for (const bool byKey : {true, false}) {
        test::SceneDriver driver;
        test::SceneSounds sounds;
        int closed = 0;
        StoryPlayerView player(StoryBook::Pick::of(0), [&] { ++closed; }, nullptr, driver.timing(), sounds.player.get());
        player.show();
        // Tab moves the focus only within an active window, so the test waits for that before it
        // walks to the button.
        QApplication::setActiveWindow(&player);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&player));
        auto* button = player.findChild<QAbstractButton*>(QStringLiteral("nv.story.close"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName(), close);
        EXPECT_EQ(button->toolTip(), close);
        // The button is 36 points square and 24 away from the top and right edges. In a player 760
        // wide its left edge is at 760 - 24 - 36 = 700.
        EXPECT_EQ(button->geometry(), QRect(player.width() - 24 - 36, 24, 36, 36)) << "in the top right corner";
        if (byKey) {
            ASSERT_TRUE(test::tabTo(&player, button));
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(player.player().index, 0) << "closing turns no page";
    }
}

TEST(StoryPlayerViewTest, TheBackgroundDriftsCloserOnceAndTheActorsKeepMovingUnlessMotionIsReduced)
{
    test::galleryCanvas(false)->deleteLater();
    test::SceneDriver driver;
    test::SceneSounds sounds;
    StoryPlayerView player(StoryBook::Pick::of(8), [] {}, nullptr, driver.timing(), sounds.player.get());
    player.show();
    QApplication::setActiveWindow(&player);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&player));
    SceneActivity::shared().update();
    ASSERT_TRUE(SceneActivity::shared().visible());
    EXPECT_DOUBLE_EQ(player.backgroundZoom(), 1.0);
    // Half of the nine seconds gives half of the way from 1.0 to 1.08, which is 1.04.
    driver.advance(4.5);
    EXPECT_NEAR(player.backgroundZoom(), 1.04, 1e-9) << "linearly over nine seconds";
    // Two taps reach panel 1 whether or not the line has finished typing. If it has not, the first
    // tap completes it and the second turns the page; if it has, the first turns the page and the
    // second completes the new line.
    player.tap();
    player.tap();
    ASSERT_EQ(player.player().index, 1);
    EXPECT_NEAR(player.backgroundZoom(), 1.04, 1e-9) << "a new panel goes on from the zoom reached";
    driver.advance(4.5);
    EXPECT_NEAR(player.backgroundZoom(), 1.08, 1e-9);
    // The zoom reached its end at nine seconds in total, so twenty more must neither carry it
    // further nor start it again.
    driver.advance(20);
    EXPECT_NEAR(player.backgroundZoom(), 1.08, 1e-9);
    ASSERT_GT(player.shownActors(), 0);
    EXPECT_TRUE(player.animating()) << "the shown actors breathe long after they came in";

    // Motion is reduced while the player is already showing. The zoom drops from 1.08 straight
    // back to 1.0 instead of staying where it had got to.
    nvScope(&player, {.forceReduceMotion = true});
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(player.backgroundZoom(), 1.0);
    EXPECT_FALSE(player.animating()) << "nothing moves once everything is in";
}

// The hint ("Click to close") stands beside Back, their middles level, at every text size.
TEST(StoryPlayerViewTest, TheHintIsCentredBesideBackAtEveryTextSize)
{
    for (DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        test::SceneDriver driver;
        test::SceneSounds sounds;
        StoryPlayerView player(StoryBook::Pick::of(0), [] {}, nullptr, driver.timing(), sounds.player.get());
        nvRoot(&player, size);
        player.resize(760, 600);
        player.show();
        QApplication::processEvents();
        auto* back = player.findChild<QWidget*>(QStringLiteral("nv.story.back"));
        ASSERT_TRUE(back);
        // Back shows from the second page on; the last page's hint is "Click to close".
        for (int i = 0; i < 20 && !back->isVisible(); ++i) {
            // A tap may only finish a line, so it can take more than one to leave the first panel.
            // The limit of 20 ends the loop if Back never shows, and the assertion after it then
            // fails.
            player.tap();
            driver.advance(3);
            QApplication::processEvents();
        }
        ASSERT_TRUE(back->isVisible());
        NVRunsText* hint = nullptr;
        // The hint has no object name here, so it is found by its words, which the player also
        // gives as its accessible description. Empty texts are passed over because they would
        // match an empty description.
        for (NVRunsText* t : player.findChildren<NVRunsText*>())
            if (!t->text().isEmpty() && t->text() == player.accessibleDescription())
                hint = t;
        ASSERT_TRUE(hint);
        // Both middles are worked out in the player's own coordinates, since the two widgets may
        // have different parents.
        const qreal backMiddle = back->mapTo(&player, QPoint(0, 0)).y() + back->height() / 2.0;
        // heightAt() gives the height the words take at the present width, so the check follows
        // the text itself even where its widget is given a different height.
        const qreal textMiddle = hint->mapTo(&player, QPoint(0, 0)).y() + hint->heightAt(hint->width()) / 2.0;
        EXPECT_NEAR(textMiddle, backMiddle, 1.5) << "text size " << int(size);
        player.close();
    }
}

TEST(StoryPlayerViewTest, Screen)
{
    test::galleryCanvas(false)->deleteLater();
    QImage sheet(2 * 760, 600, QImage::Format_ARGB32);
    QPainter p(&sheet);
    for (int i = 0; i < 2; ++i) {
        test::SceneDriver driver;
        test::SceneSounds sounds;
        StoryPlayerView player(StoryBook::Pick::of(0), [] {}, nullptr, driver.timing(), sounds.player.get());
        player.resize(760, 600);
        player.show();
        QApplication::processEvents();
        // The clock stands still between these taps, so each panel takes two of them: one to
        // finish the line and one to turn the page. Six taps are enough for three turns.
        if (i == 1)
            for (int k = 0; k < 6; ++k)
                player.tap();
        // The first picture is taken soon after the story opens, the second once the later panel
        // has had three seconds to settle.
        driver.advance(i == 0 ? 0.9 : 3);
        QApplication::processEvents();
        p.drawImage(QPoint(i * 760, 0), player.grab().toImage());
        player.close();
    }
    // The painter is closed before the image under it is written out.
    p.end();
    EXPECT_TRUE(sheet.save(test::screensDir() + QStringLiteral("/story-player.png")));
}
