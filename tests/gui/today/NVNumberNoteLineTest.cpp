/*
 * Checks the caption under a figure and the explanation its info button opens and closes. The flag
 * given to the line chooses between the two captions, and the popover's text follows it. Pictures
 * of both variants are then gathered on one sheet.
 */
#include "gui/today/NVNumberNoteLine.h"

#include "core/l10n/NVText.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVNumberNoteLineTest, TheButtonTogglesTheExplanation)
{
    QWidget* canvas = test::galleryCanvas(false);
    // With false the line takes the Mac caption, with true the one for all; each is compared with
    // its own key below.
    auto* mac = new NVNumberNoteLine(NVFigure::progressMinutes, false, canvas);
    auto* all = new NVNumberNoteLine(NVFigure::weeklyReport, true, canvas);
    canvas->resize(400, 200);
    canvas->show();
    EXPECT_EQ(mac->caption()->text(), tr(QStringLiteral("mac.counts.captionMac")));
    EXPECT_EQ(all->caption()->text(), tr(QStringLiteral("mac.counts.captionAll")));
    EXPECT_EQ(mac->infoButton()->accessibleName(), tr(QStringLiteral("mac.counts.more")));
    EXPECT_EQ(mac->infoButton()->toolTip(), tr(QStringLiteral("mac.counts.title")));

    QTest::mouseClick(mac->infoButton(), Qt::LeftButton);
    ASSERT_TRUE(mac->isOpen());
    const QList<QLabel*> texts = mac->popover()->findChildren<QLabel*>();
    // Must stop the test on a mismatch, because the labels are then read by index: 0 is the
    // heading and 2 the second paragraph.
    ASSERT_EQ(texts.size(), 4) << "the heading and three paragraphs";
    EXPECT_EQ(texts[0]->text(), tr(QStringLiteral("mac.counts.title")));
    EXPECT_EQ(texts[2]->text(), tr(QStringLiteral("mac.counts.devicesMac")));
    QTest::mouseClick(mac->infoButton(), Qt::LeftButton);
    EXPECT_FALSE(mac->isOpen()) << "a second click closes it";
    delete canvas;
}

TEST(NVNumberNoteLineTest, Screens)
{
    auto* sheet = test::galleryCanvas(false);
    auto* grid = new QGridLayout(sheet);
    grid->setSpacing(16);
    for (bool dark : {false, true}) {
        QWidget* canvas = test::galleryCanvas(dark);
        // `dark` also serves as the caption flag, so the light column shows the Mac wording and
        // the dark column the other.
        auto* line = new NVNumberNoteLine(NVFigure::progressMinutes, dark, canvas);
        auto* column = new QVBoxLayout(canvas);
        column->setContentsMargins(16, 16, 16, 16);
        column->addWidget(line);
        canvas->resize(420, 60);
        canvas->show();
        line->setOpen(true);
        QTest::qWait(30);
        auto* caption = new QLabel;
        caption->setPixmap(canvas->grab());
        grid->addWidget(caption, 0, dark ? 1 : 0, Qt::AlignTop);
        auto* popover = new QLabel;
        // The canvas is only 60 high, so the popover is grabbed by itself and placed in row 1,
        // below its caption in row 0.
        popover->setPixmap(line->popover()->grab());
        grid->addWidget(popover, 1, dark ? 1 : 0, Qt::AlignTop);
        // The labels hold pixmaps and belong to the sheet, so the canvas can go before the sheet
        // is saved.
        delete canvas;
    }
    sheet->adjustSize();
    EXPECT_FALSE(test::saveScreen(sheet, "number-note").isEmpty());
    delete sheet;
}
