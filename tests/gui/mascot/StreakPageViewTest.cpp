#include "gui/mascot/StreakPageView.h"

#include "core/scene/QuobiMemory.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/ShareStreakSheet.h"
#include "gui/mascot/StreakSkyCard.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

TEST(StreakPageViewTest, EverySeventhSkyClickBringsTheCoupleAndFindsGlimpse)
{
    galleryCanvas(false)->deleteLater();
    SceneDriver driver;
    SceneSounds sounds;
    sounds.player->setActive(true);
    QuobiMemory memory(nullptr);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    int previews = 0;
    StreakPageView page(g, {{}, {}, [&] { ++previews; }, {}}, nullptr, {driver.timing(), &memory, sounds.player.get()});
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(page.findChild<QAbstractButton*>(QStringLiteral("nv.streak.friends"))) << "waits for the friends page";
    StreakSkyCard* sky = page.sky();
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(sky, Qt::LeftButton);
    EXPECT_FALSE(sky->flyBy());
    EXPECT_FALSE(memory.found().contains(QStringLiteral("glimpse")));
    EXPECT_EQ(sounds.played.count(QStringLiteral("whoosh")), 6);
    QTest::mouseClick(sky, Qt::LeftButton);
    EXPECT_TRUE(sky->flyBy());
    EXPECT_TRUE(memory.found().contains(QStringLiteral("glimpse")));
    EXPECT_TRUE(memory.toast());
    driver.advance(2.5);
    EXPECT_FALSE(sky->flyBy());
    EXPECT_FALSE(sky->rolling());

    QTest::mouseClick(page.findChild<QAbstractButton*>(QStringLiteral("nv.streak.preview")), Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    QTest::mouseClick(page.findChild<QAbstractButton*>(QStringLiteral("nv.streak.share")), Qt::LeftButton);
    ASSERT_TRUE(page.shareSheet());
    page.shareSheet()->close();
}

TEST(StreakPageViewTest, Screen)
{
    const int streaks[] = {3, 30};
    QImage sheet(4 * 600, 1900, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 0;
    for (int dark = 0; dark < 2; ++dark)
        for (int streak : streaks) {
            galleryCanvas(dark)->deleteLater();
            QuobiMemory memory(nullptr);
            memory.saw(streak, QStringLiteral("2026-01-01"), std::nullopt, 0);
            memory.find(SecretID::kiss, true);
            memory.setToast(std::nullopt);
            guard::Store store;
            GuardState* g = &writeDay(store, TodayDay::underway);
            // The stand-in day's run, with the best run the memory remembers.
            StreakPageView page(*g, {}, nullptr, {{}, &memory, nullptr});
            nvScope(&page, {.dark = bool(dark), .world = QuobiWorld::free});
            page.resize(600, 1900);
            page.show();
            QApplication::processEvents();
            p.drawImage(QPoint(x, 0), page.grab().toImage());
            x += 600;
        }
    p.end();
    EXPECT_TRUE(sheet.save(screensDir() + QStringLiteral("/streak-page.png")));
}
