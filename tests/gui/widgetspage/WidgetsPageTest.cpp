#include "gui/widgetspage/WidgetsPage.h"

#include "core/l10n/QuobiLocale.h"
#include "gui/today/TodayDay.h"
#include "gui/widgets/NVWidgetFrame.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/VisibleTexts.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::TodayDay;

TEST(WidgetsPageTest, PreviewsFollowTheStateAndReturnCloses)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    QList<QUrl> opened;
    WidgetsPage page(g, [&](const QUrl& u) { opened << u; });
    page.show();
    QTest::qWait(10);
    EXPECT_EQ(page.size(), QSize(WidgetsPage::kWidth, WidgetsPage::kHeight));
    ASSERT_TRUE(page.preview(0) && page.preview(1));
    EXPECT_EQ(page.preview(0)->size(), QSize(170, 170));
    EXPECT_EQ(page.preview(1)->size(), QSize(364, 170));
    ASSERT_TRUE(page.preview(0)->view()->input().snapshot);
    EXPECT_EQ(page.preview(0)->view()->input().snapshot->setup, NVWidgetSnapshot::Setup::ready);
    // The engine stops answering: both previews say so at once.
    *s.ping.ok = false;
    s.ping.gate->release(10);
    g.refresh();
    QTRY_VERIFY(!g.engineRunning());
    QTest::qWait(10);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(page.preview(i)->view()->input().snapshot->setup, NVWidgetSnapshot::Setup::engineStopped);
        EXPECT_TRUE(test::visibleTexts(page.preview(i)).contains(page.preview(i)->view()->input().snapshot->improvement->words.notAnswering));
    }
    // "Add to desktop" under each preview hands the widget program its family.
    QList<QStringList> runs;
    page.setAddToDesktop([&](const QStringList& arguments) { runs << arguments; });
    for (const char* family : {"small", "medium"}) {
        auto* add = page.findChild<QAbstractButton*>(QStringLiteral("add-") + QLatin1String(family));
        ASSERT_TRUE(add) << family;
        add->click();
    }
    EXPECT_EQ(runs, (QList<QStringList>{{"--add", "small"}, {"--add", "medium"}}));
    QSignalSpy closed(&page, &QDialog::accepted);
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1);
}

TEST(WidgetsPageTest, OnlyTheMiddleScrollsUnderALongText)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::morning);
    WidgetsPage page(g, {});
    page.show();
    QTest::qWait(10);
    auto* note = page.findChild<QLabel*>("note");
    ASSERT_TRUE(note);
    QString longer;
    for (int i = 0; i < 30; ++i)
        longer += note->text() + u' ';
    note->setText(longer);
    QTest::qWait(10);
    EXPECT_GT(page.middle()->verticalScrollBar()->maximum(), 0);
    auto* done = page.findChild<QAbstractButton*>("done");
    auto* title = page.findChild<QLabel*>("title");
    ASSERT_TRUE(done && title);
    EXPECT_TRUE(page.rect().contains(done->geometry()));
    EXPECT_TRUE(page.rect().contains(title->geometry()));
    QSignalSpy closed(&page, &QDialog::accepted);
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
}

TEST(WidgetsPageTest, Screens)
{
    QList<QImage> shots;
    for (const bool dark : {false, true}) {
        test::guard::Store s;
        GuardState& g = test::writeDay(s, TodayDay::underway);
        std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
        auto* box = new QVBoxLayout(canvas.get());
        box->setContentsMargins(0, 0, 0, 0);
        auto* page = new WidgetsPage(g, {}, canvas.get());
        page->setWindowFlags(Qt::Widget);
        box->addWidget(page);
        canvas->show();
        QTest::qWait(20);
        shots << canvas->grab().toImage();
    }
    QImage sheet(shots[0].width() * 2 + 16, shots[0].height(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    p.drawImage(QPoint(0, 0), shots[0]);
    p.drawImage(QPoint(shots[0].width() + 16, 0), shots[1]);
    p.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sheet));
    shown.resize(sheet.size());
    EXPECT_FALSE(test::saveScreen(&shown, QStringLiteral("widgets-page")).isEmpty());
}
