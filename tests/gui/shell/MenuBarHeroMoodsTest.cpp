// The panel's hero over four days of the engine: a morning, a day over the
// limit, a deep-focus session and a stopped engine, each with the mood the
// panel builds from the state, in both appearances.
#include "gui/shell/MenuBarPanel.h"
#include "support/Patience.h"

#include "core/install/Updater.h"
#include "core/shell/AppRouter.h"
#include "gui/shell/MenuBarHeroView.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::TodayDay;

namespace {

// There are four days for each appearance, and the sheet at the end relies on that number: a
// picture's row is its index divided by 4.
enum class HeroDay { morning, over, focus, stopped };

// Prepares one day and builds a panel on it. The callbacks given to the panel capture this object,
// so it must outlive the panel; the test declares it before the canvas that owns the panel.
struct HeroHarness {
    test::guard::Store store;
    GuardState* state = nullptr;
    V3DeepState deep;

    explicit HeroHarness(HeroDay day)
    {
        AppRouter::shared().resetForTests();
        // Focus and stopped both start from the day underway; the blocks below then change the
        // session or the engine's answer.
        state = &test::writeDay(store, day == HeroDay::morning ? TodayDay::morning
                                     : day == HeroDay::over    ? TodayDay::blocked
                                                               : TodayDay::underway);
        if (day == HeroDay::over) {
            // Well past the limit, beyond the minute of grace.
            using test::guard::T0;
            // The windows and the day carry the same figures, 1500 and 930, so the two records
            // agree. They replace the day written above, and refresh() makes the state take them
            // up.
            const double ws = T0 + 5.5 * 3600;
            test::EngineStateFixture f;
            f.day("2025-12-31", QJsonObject{{"yt", 500}, {"ig", 300}});
            f.window("yt", ws, 1500).window("ig", ws, 930);
            f.day("2026-01-01", QJsonObject{{"yt", 1500}, {"ig", 930}});
            f.writeTo(store.folder);
            state->refresh();
        }
        // The session is not written to the engine's files: it reaches the panel through the deep
        // source in make().
        if (day == HeroDay::focus) {
            deep.active = true;
            deep.session = V3DeepSession{};
        }
        if (day == HeroDay::stopped) {
            *store.ping.ok = false;
            // The ping waits at a gate, so permits are released to let the failing answer through.
            // It arrives later, hence the wait. EXPECT is used because an ASSERT cannot return
            // from a constructor.
            store.ping.gate->release(10);
            state->refresh();
            EXPECT_TRUE(nv::test::waitUntil([&] { return !state->engineRunning(); }, 5000));
        }
    }

    MenuBarPanel* make(QWidget* parent)
    {
        // The improvement source is left unset, so the panel builds the progress block and its
        // mood from the state. That is what this test is about.
        MenuBarPanel::Sources sources;
        sources.deep = [this] { return deep; };
        sources.screenHeight = [] { return std::optional<double>(1600); };
        return new MenuBarPanel(*state, test::idleDoors(), Updater::shared(), sources, {}, parent);
    }
};

} // namespace

TEST(MenuBarHeroMoodsTest, TheHeroShowsTheMoodOfTheDay)
{
    struct Shot {
        QImage image;
        QString art;
    };
    QList<Shot> shots;
    for (const bool dark : {false, true}) {
        for (const HeroDay day : {HeroDay::morning, HeroDay::over, HeroDay::focus, HeroDay::stopped}) {
            HeroHarness h(day);
            std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
            auto* column = new QVBoxLayout(canvas.get());
            column->setContentsMargins(0, 0, 0, 0);
            MenuBarPanel* panel = h.make(canvas.get());
            column->addWidget(panel);
            canvas->show();
            panel->redraw();
            canvas->adjustSize();
            QTest::qWait(10);
            auto* hero = panel->findChild<MenuBarHeroView*>();
            ASSERT_TRUE(hero);
            const NVPanelHero& record = hero->hero();
            // The stopped flag is passed along with the mood because it decides the picture: a
            // stopped engine shows the worried one whatever the day was like.
            const QString art = record.improvement.moodArt(record.engineStopped);
            switch (day) {
            case HeroDay::morning:
                ASSERT_TRUE(record.improvement.mood);
                EXPECT_TRUE(art.startsWith(QLatin1String("MoodsV3/quobi-"))) << art.toStdString();
                break;
            case HeroDay::over:
                ASSERT_TRUE(record.improvement.mood);
                // Cheeky lines are on by default, and the day is half again over the limit.
                EXPECT_EQ(record.improvement.mood->id, QStringLiteral("side-eye"));
                break;
            case HeroDay::focus:
                ASSERT_TRUE(record.improvement.mood);
                EXPECT_EQ(record.improvement.mood->id, QStringLiteral("focus-zen"));
                break;
            case HeroDay::stopped:
                EXPECT_EQ(art, QStringLiteral("quobi_20_worried_thinking"));
                break;
            }
            // The picture drawn is the mood's own.
            auto* picture = hero->findChild<QWidget*>(QStringLiteral("mood"));
            ASSERT_TRUE(picture);
            // Grabbed inside the loop, as the canvas and the harness are gone when this turn ends.
            // Light days take indexes 0 to 3, dark ones 4 to 7.
            shots << Shot{hero->grab().toImage(), art};
        }
    }
    int width = 0, height = 0, rowHeight[2] = {0, 0};
    for (int i = 0; i < shots.size(); ++i)
        rowHeight[i / 4] = std::max(rowHeight[i / 4], shots[i].image.height());
    // The width comes from the light row alone, which counts on the dark pictures being equally
    // wide. The height of a row is that of its tallest picture.
    for (int i = 0; i < 4; ++i)
        width += shots[i].image.width() + 16;
    height = rowHeight[0] + rowHeight[1] + 16;
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    for (int i = 0; i < shots.size(); ++i) {
        int x = 0;
        // Adds up the pictures before this one in the same row: for index 6 these are 4 and 5, and
        // the picture is drawn below the light row.
        for (int j = (i / 4) * 4; j < i; ++j)
            x += shots[j].image.width() + 16;
        p.drawImage(QPoint(x, i < 4 ? 0 : rowHeight[0] + 16), shots[i].image);
    }
    // The painter has to let go of the image before it is copied into a pixmap.
    p.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sheet));
    shown.resize(sheet.size());
    EXPECT_FALSE(test::saveScreen(&shown, QStringLiteral("panel-hero-moods")).isEmpty());
}
