/*
 * Follows the peeking mascot in the settings from a key press, click or tap through ducking, the
 * boo bubble and the toast of a first find. The peek, the sound player and the toast host are tied
 * together by a shared memory and a hand-moved clock, so one advance moves both the bubble and the
 * toast. Bubble checks read its opacity, scale and size at chosen moments instead of waiting for
 * frames.
 */
#include "gui/mascot/SettingsPeek.h"

#include "core/scene/QuobiMemory.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneToastHost.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

TEST(SettingsPeekTest, TheFirstFindToastsOnceASecondStaysQuiet)
{
    test::SceneDriver driver;
    test::SceneSounds sounds;
    sounds.player->setActive(true);
    QuobiMemory memory(nullptr);
    std::unique_ptr<QWidget> section(test::galleryCanvas(false));
    section->resize(420, 140);
    auto* peek = new SettingsPeek(true, section.get(), driver.timing(), &memory, sounds.player.get());
    peek->move(300, 20);
    // Given the same memory as the peek, which is how a find made by the peek reaches the toast.
    auto* host = new SceneToastHost(section.get(), &memory, driver.timing().later);
    section->show();
    QApplication::processEvents();

    peek->setFocus();
    QTest::keyClick(peek, Qt::Key_Space);
    EXPECT_TRUE(peek->ducking());
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("pop")});
    EXPECT_FALSE(sounds.player->touched()) << "a peek wakes no mood music";
    EXPECT_TRUE(memory.found().contains(QStringLiteral("peekaboo")));
    ASSERT_TRUE(host->shown()) << "the toast over the section";
    // The duck starts at once, but the bubble waits for its delay, so it must still be down right
    // after the key.
    EXPECT_EQ(peek->boo(), 0);
    driver.advance(0.75);
    EXPECT_EQ(peek->boo(), 1) << "boo";
    // 1.95 s after the key the bubble is down and the duck is over; one more second takes the
    // toast past its time as well.
    driver.advance(1.2);
    EXPECT_EQ(peek->boo(), 0);
    EXPECT_FALSE(peek->ducking());
    driver.advance(1);
    EXPECT_FALSE(memory.toast());

    QTest::mouseClick(peek, Qt::LeftButton);
    EXPECT_FALSE(memory.toast()) << "a second find stays quiet";
    EXPECT_FALSE(host->shown());
    driver.advance(0.75);
    EXPECT_EQ(peek->boo(), 1) << "the bubble comes again";
    // The picture shows the bubble as it stays, not part-way through its spring:
    // the clock steps on until its spring has settled.
    for (int i = 0; i < 200 && !peek->booSettled(); ++i)
        driver.advance(0.01);
    ASSERT_EQ(peek->boo(), 1) << "still up once settled";
    const SettingsPeek::BooLook look = peek->booLook();
    EXPECT_NEAR(look.opacity, 1, 0.01);
    EXPECT_NEAR(look.scale, 1, 0.01);
    EXPECT_FALSE(test::saveScreen(section.get(), QStringLiteral("settings-sound-peek")).isEmpty());
}

TEST(SettingsPeekTest, ABoosBubbleSpringsInFadesAloneWhenMotionIsReducedAndFollowsTheTextSize)
{
    test::SceneDriver driver;
    test::SceneSounds sounds;
    QuobiMemory memory(nullptr);
    std::unique_ptr<QWidget> section(test::galleryCanvas(false));
    auto* peek = new SettingsPeek(true, section.get(), driver.timing(), &memory, sounds.player.get());
    section->show();
    QApplication::setActiveWindow(section.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(section.get()));
    // Frames depend on whether the window is in use, so the activity is refreshed by hand once the
    // window is active and before animating() is asked.
    SceneActivity::shared().update();

    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(peek);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Button);
    EXPECT_FALSE(a11y->text(QAccessible::Name).isEmpty());

    peek->tap();
    // Just 0.05 s into the spring, where opacity and scale are both still on their way. Much later
    // and the upper bounds would fail.
    driver.advance(SettingsPeek::kBooDelay + 0.05);
    const SettingsPeek::BooLook coming = peek->booLook();
    EXPECT_GT(coming.opacity, 0.05);
    EXPECT_LT(coming.opacity, 0.95) << "it fades in";
    EXPECT_LT(coming.scale, 0.95) << "it grows from 0.6";
    EXPECT_GE(coming.scale, SettingsPeek::kBooFrom - 0.01);
    EXPECT_TRUE(peek->animating()) << "its frames run while it springs";
    driver.advance(0.8);
    const SettingsPeek::BooLook shown = peek->booLook();
    EXPECT_NEAR(shown.opacity, 1, 0.02);
    EXPECT_NEAR(shown.scale, 1, 0.02);
    driver.advance(3);
    EXPECT_LT(peek->booLook().opacity, 0.01) << "gone again";

    nvScope(section.get(), {.forceReduceMotion = true});
    peek->tap();
    // No kBooDelay this time: under reduced motion the bubble is already fading in 0.05 s after
    // the tap.
    driver.advance(0.05);
    const SettingsPeek::BooLook reduced = peek->booLook();
    EXPECT_GT(reduced.opacity, 0.05);
    EXPECT_LT(reduced.opacity, 0.95) << "it still fades";
    // Compared exactly, because the scale is not animated here and has no rounding to forgive.
    EXPECT_EQ(reduced.scale, 1) << "without moving";
    driver.advance(0.8);

    const DynamicTypeSize before = NVAppearance::shared().textSize();
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility5);
    QApplication::processEvents();
    EXPECT_GT(peek->booLook().size.height(), shown.size.height() * 1.3);
    // The appearance is shared by the whole process, so the old size is put back or later tests
    // would measure larger text.
    NVAppearance::shared().setTextSize(before);
    driver.advance(3);
}
