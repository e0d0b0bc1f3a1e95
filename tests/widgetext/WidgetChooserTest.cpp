#include "widgetext/WidgetChooser.h"

#include "core/widgets/NVWidgetStore.h"
#include "core/widgets/NVWidgetTimeline.h"
#include "gui/widgets/NVWidgetFrame.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/VisibleTexts.h"
#include "widgetext/WidgetDesktop.h"
#include "widgetext/WidgetWindow.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(WidgetChooserTest, TheSampleFillsTheChooserAndAddPlacesTheSize)
{
    QList<NVWidgetFamily> added;
    WidgetChooser chooser("en", [&](NVWidgetFamily f) { added << f; });
    chooser.show();
    QTest::qWait(10);
    const QStringList shown = test::visibleTexts(&chooser);
    EXPECT_TRUE(shown.contains("How you're doing"));
    EXPECT_TRUE(shown.contains("Days on track, time won back and your best day."));
    EXPECT_TRUE(shown.contains("12-day streak"));
    EXPECT_EQ(chooser.findChildren<NVWidgetFrame*>().size(), 4);
    auto* add = chooser.findChild<QAbstractButton*>("add-medium");
    ASSERT_TRUE(add);
    add->click();
    EXPECT_EQ(added, QList<NVWidgetFamily>{NVWidgetFamily::medium});
    WidgetChooser hindi("hi", {});
    EXPECT_NE(hindi.windowTitle(), "How you're doing");
    test::saveScreen(&chooser, QStringLiteral("widget-chooser"));
}

TEST(WidgetChooserTest, DesktopWidgetsScreen)
{
    QList<QImage> shots;
    for (const auto appearance : {NVWidgetSnapshot::Appearance::light, NVWidgetSnapshot::Appearance::dark}) {
        test::TempDir dir;
        Prefs prefs(dir.filePath("widgets.json"));
        prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"small", "medium", "large", "extra-large"});
        NVWidgetSnapshot s = NVWidgetTimeline::gallerySample(QDateTime::currentDateTimeUtc(), "en");
        s.appearance = appearance;
        const QString file = dir.filePath("widget-snapshot.json");
        ASSERT_EQ(NVWidgetStore::write(*NVWidgetStore::encode(s), file), std::nullopt);
        WidgetDesktop::Options o;
        o.file = [file] { return std::optional<QString>(file); };
        WidgetDesktop desktop(prefs, o);
        desktop.start();
        QTest::qWait(10);
        for (const NVWidgetFamily f : NVWidgetFamilies::allCases()) {
            WidgetWindow* w = desktop.window(f);
            ASSERT_TRUE(w);
            QImage shot(w->size(), QImage::Format_ARGB32_Premultiplied);
            shot.fill(QColor(0x4A, 0x6A, 0x8A));
            QPainter p(&shot);
            w->frame()->render(&p, {}, {}, QWidget::DrawChildren);
            shots << shot;
        }
    }
    // A desktop-coloured sheet: light widgets above, dark below.
    QImage sheet(170 + 364 + 364 + 692 + 5 * 16, 2 * (382 + 16) + 16, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x4A, 0x6A, 0x8A));
    QPainter p(&sheet);
    for (int i = 0; i < shots.size(); ++i) {
        int x = 16;
        for (int j = (i / 4) * 4; j < i; ++j)
            x += shots[j].width() + 16;
        p.drawImage(QPoint(x, 16 + (i / 4) * (382 + 16)), shots[i]);
    }
    p.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sheet));
    shown.resize(sheet.size());
    EXPECT_FALSE(test::saveScreen(&shown, QStringLiteral("desktop-widgets")).isEmpty());
}
