#include "gui/mascot/SceneSheet.h"

#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneWordsText.h"

#include "support/Gallery.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

TEST(SceneSheetTest, FreeColoursACenteredColumnAndEscapeCloses)
{
    std::unique_ptr<QWidget> trapped(test::galleryCanvas(false));
    nvScope(trapped.get(), {.world = QuobiWorld::trapped});
    trapped->show();
    int closed = 0;
    auto* sheet = new SceneSheet({QStringLiteral("streak.title"), {}}, QStringLiteral("nv.streak"), [&] { ++closed; },
                                 trapped.get());
    auto* filler = new QWidget(sheet->pageWidget());
    filler->setMinimumHeight(40);
    sheet->page()->addWidget(filler);
    sheet->resize(900, 600);
    sheet->show();
    QApplication::processEvents();
    EXPECT_EQ(NVViewEnv::of(sheet->pageWidget()).quobiColors.world, QuobiWorld::free)
        << "opened from a trapped screen, drawn in the free world";
    EXPECT_EQ(sheet->pageWidget()->objectName(), QStringLiteral("nv.streak"));
    EXPECT_EQ(sheet->closeButton()->objectName(), QStringLiteral("nv.sheet.close"));
    EXPECT_TRUE(sheet->title()->isHeading());
    EXPECT_EQ(sheet->pageWidget()->width(), SceneSheet::kColumn) << "a wide sheet keeps the column at 640";
    const int middle = sheet->pageWidget()->mapTo(sheet, QPoint(sheet->pageWidget()->width() / 2, 0)).x();
    EXPECT_NEAR(middle, sheet->width() / 2, 2);
    EXPECT_EQ(sheet->scroller()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QImage drawn = sheet->grab().toImage();
    const Scheme scheme = NVViewEnv::of(sheet).scheme();
    EXPECT_EQ(drawn.pixelColor(2, 2), QuobiColors::following(QuobiWorld::trapped).appBg.resolve(scheme))
        << "the strip behind the bar keeps the presenting screen's colour";
    EXPECT_EQ(drawn.pixelColor(2, drawn.height() - 3), QuobiColors::following(QuobiWorld::free).appBg.resolve(scheme));

    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sheet->isVisible());
    sheet->show();
    QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
    EXPECT_EQ(closed, 2) << "the button closes the same way";
}

// Tab goes from the close button to the page's controls and back, with no
// stop on the scrolling column itself (it would show no ring and say
// nothing), and a control far down the page comes into view as Tab reaches it.
TEST(SceneSheetTest, TabReachesOnlyTheControlsAndScrollsThePageToThem)
{
    auto* sheet = new SceneSheet({QStringLiteral("streak.title"), {}}, QStringLiteral("nv.streak"), {});
    std::unique_ptr<SceneSheet> owner(sheet);
    auto* filler = new QWidget(sheet->pageWidget());
    filler->setMinimumHeight(1500);
    sheet->page()->addWidget(filler);
    auto* far = new QPushButton(QStringLiteral("Far down"), sheet->pageWidget());
    sheet->page()->addWidget(far);
    sheet->resize(SceneSheet::kIdealWidth, SceneSheet::kIdealHeight);
    sheet->show();
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    sheet->closeButton()->setFocus(Qt::TabFocusReason);

    QList<QWidget*> stops;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    EXPECT_EQ(stops, (QList<QWidget*>{far, sheet->closeButton(), far, sheet->closeButton()}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), far);
    const QRect shown = sheet->scroller()->viewport()->rect();
    EXPECT_TRUE(shown.contains(QRect(far->mapTo(sheet->scroller()->viewport(), QPoint(0, 0)), far->size())))
        << "the far control is scrolled into view";
}
