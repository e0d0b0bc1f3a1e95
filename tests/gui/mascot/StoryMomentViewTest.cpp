/*
 * Opens full story moments and checks their entrances, sounds, confetti, buttons and idle motion.
 * A moment starts its first actor and sounds when shown, and the rest follow as the driver's clock
 * moves; the tests that only look at buttons pass default timing and advance nothing. Closing is
 * counted through the callback, and the button names tell a moment to share from one that can only
 * be closed.
 */
#include "gui/mascot/StoryMomentView.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/ShareStreakSheet.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(StoryMomentViewTest, ActorsEnterOneAfterAnotherWithTheLooksSounds)
{
    test::galleryCanvas(false)->deleteLater();
    test::SceneDriver driver;
    test::SceneSounds sounds;
    sounds.player->setActive(true);
    int closed = 0;
    StoryMomentView view(StoryMoment::celebrate(30), true, [&] { ++closed; }, nullptr, driver.timing(), sounds.player.get());
    view.show();
    QApplication::processEvents();
    // One actor is in before the clock has moved at all; three are in at 0.45 s and the fourth by
    // 0.65 s.
    EXPECT_EQ(view.shown(), 1);
    EXPECT_EQ(sounds.played, (QStringList{"fanfare", "sparkle"}));
    EXPECT_FALSE(view.fx().particles().isEmpty()) << "the first confetti burst at once";
    driver.advance(0.45);
    EXPECT_EQ(view.shown(), 3);
    driver.advance(0.2);
    EXPECT_EQ(view.shown(), 4);
    EXPECT_EQ(view.mainButton()->objectName(), QStringLiteral("nv.moment.share"));
    ASSERT_TRUE(view.laterButton());

    QTest::mouseClick(view.mainButton(), Qt::LeftButton);
    ASSERT_TRUE(view.shareSheet());
    // Closed first, so that the Escape below is meant for the moment itself. The single count then
    // shows that the share sheet did not end the moment.
    view.shareSheet()->close();
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view.isVisible());
}

TEST(StoryMomentViewTest, TheActorsKeepBreathingUntilMotionIsReduced)
{
    test::galleryCanvas(false)->deleteLater();
    test::SceneDriver driver;
    test::SceneSounds sounds;
    StoryMomentView view(StoryMoment::celebrate(30), true, [] {}, nullptr, driver.timing(), sounds.player.get());
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Refreshed by hand once the window is active, because the breathing depends on the scene
    // being seen.
    SceneActivity::shared().update();
    ASSERT_TRUE(SceneActivity::shared().visible());
    // Long enough for the entrances and the confetti to end, so that whatever still animates
    // afterwards is the breathing.
    driver.advance(10);
    QApplication::processEvents();
    EXPECT_TRUE(view.fx().particles().isEmpty());
    EXPECT_TRUE(view.animating()) << "every actor is in, and they breathe";
    // Set while the view is open, so the running loop has to stop and not merely fail to start.
    nvScope(&view, {.forceReduceMotion = true});
    QApplication::processEvents();
    EXPECT_FALSE(view.animating());
}

TEST(StoryMomentViewTest, EscapeAndReturnCloseTheOneButtonMoments)
{
    for (const StoryMoment& m : {StoryMoment::escape(5), StoryMoment::lost(9, true)}) {
        // A new view for each key, since the first key already closes the one before; the count
        // must be exactly one each time.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            test::SceneSounds sounds;
            int closed = 0;
            StoryMomentView view(m, true, [&] { ++closed; }, nullptr, {}, sounds.player.get());
            view.show();
            EXPECT_FALSE(view.laterButton());
            EXPECT_EQ(view.mainButton()->objectName(), QStringLiteral("nv.moment.close"));
            QTest::keyClick(&view, key);
            EXPECT_EQ(closed, 1) << m.text().toStdString();
        }
    }
}

TEST(StoryMomentViewTest, TheButtonsShareACentredRowOfAtMost520Points)
{
    test::galleryCanvas(false)->deleteLater();
    for (const StoryMoment& m : {StoryMoment::lost(12, true), StoryMoment::escape(5)}) {
        test::SceneSounds sounds;
        StoryMomentView view(m, true, [] {}, nullptr, {}, sounds.player.get());
        // Wider than the row's limit, which leaves 100 free on either side of the 520.
        view.resize(720, 600);
        view.show();
        QApplication::processEvents();
        QWidget* main = view.mainButton();
        QWidget* row = main->parentWidget();
        EXPECT_EQ(row->width(), 520) << m.text().toStdString();
        // Both widths are even, so the whole-number centres round the same way: 359 for the view
        // and for a row starting at 100.
        EXPECT_EQ(row->geometry().center().x(), view.rect().center().x());
        if (QWidget* later = view.laterButton()) {
            EXPECT_EQ(main->width(), later->width()) << "equal halves";
            // With a gap of 12, each half is (520 - 12) / 2 = 254 wide.
            EXPECT_EQ(main->width() + 12 + later->width(), 520);
        } else {
            EXPECT_EQ(main->width(), 520) << "a lone button takes the row";
        }
    }
}

TEST(StoryMomentViewTest, Screen)
{
    test::galleryCanvas(false)->deleteLater();
    const StoryMoment moments[] = {StoryMoment::escape(5), StoryMoment::lost(12, true), StoryMoment::celebrate(30)};
    QImage sheet(3 * 720, 600, QImage::Format_ARGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    for (int i = 0; i < 3; ++i) {
        test::SceneDriver driver;
        test::SceneSounds sounds;
        // Declared after its clock and sounds, so each round destroys the view before the things
        // it points to.
        StoryMomentView view(moments[i], true, [] {}, nullptr, driver.timing(), sounds.player.get());
        view.resize(720, 600);
        view.show();
        QApplication::processEvents();
        driver.advance(0.3);
        driver.advance(0.5);
        // The clock now stands at 2.3 s, well past the 0.65 s by which the celebration has its
        // fourth actor in.
        driver.advance(1.5);
        // One column of 720 for each moment, the same width the view was resized to.
        p.drawImage(QPoint(i * 720, 0), view.grab().toImage());
        view.close();
    }
    p.end();
    EXPECT_TRUE(sheet.save(test::screensDir() + QStringLiteral("/story-moments.png")));
}
