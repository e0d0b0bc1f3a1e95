#include "gui/mascot/SettingsPeek.h"

#include "core/scene/QuobiMemory.h"
#include "gui/mascot/SceneToastHost.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "support/Gallery.h"
#include "support/Screens.h"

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
    auto* host = new SceneToastHost(section.get(), &memory, driver.timing().later);
    section->show();
    QApplication::processEvents();

    peek->setFocus();
    QTest::keyClick(peek, Qt::Key_Space);
    EXPECT_TRUE(peek->ducking());
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("pop")});
    EXPECT_TRUE(memory.found().contains(QStringLiteral("peekaboo")));
    ASSERT_TRUE(host->shown()) << "the toast over the section";
    EXPECT_EQ(peek->boo(), 0);
    driver.advance(0.75);
    EXPECT_EQ(peek->boo(), 1) << "boo";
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
    EXPECT_FALSE(test::saveScreen(section.get(), QStringLiteral("settings-sound-peek")).isEmpty());
}
