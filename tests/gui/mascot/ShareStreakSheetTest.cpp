/*
 * Exercises the sheet that offers a streak card as a picture, by copying it, saving it or
 * cancelling. The clipboard is replaced by a fake and the file question by a callback, so the
 * tests can look at the picture and choose the path without a dialog. The outcome shows in the
 * sheet's note, and closing it is counted through the callback given to the constructor.
 */
#include "gui/mascot/ShareStreakSheet.h"

#include "core/l10n/NVText.h"

#include "gui/kit/NVRunsText.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/StreakShareCard.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/ScenePictures.h"

#include "support/FakeClipboard.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using namespace nv;


TEST(ShareStreakSheetTest, CopyPicturePutsTheCardOnTheClipboard)
{
    // The canvas itself is not used here, so it is handed to the event loop for deletion.
    test::galleryCanvas(false)->deleteLater();
    // Has to exist before the click so that the copied picture lands in its list.
    test::FakeClipboard clipboard;
    int closed = 0;
    ShareStreakSheet sheet(30, [&] { ++closed; });
    sheet.show();
    ASSERT_TRUE(sheet.copyButton());
    QTest::mouseClick(sheet.copyButton(), Qt::LeftButton);
    ASSERT_EQ(clipboard.images.size(), 1);
    EXPECT_EQ(clipboard.images[0].size(), QSize(680, 840));
    EXPECT_FALSE(sheet.note().isEmpty());
    EXPECT_TRUE(clipboard.texts.isEmpty());
    // The corners outside the card stay clear; its middle is drawn.
    EXPECT_EQ(qAlpha(clipboard.images[0].pixel(1, 1)), 0);
    // Pixel 340, 420 is the exact centre of the 680 by 840 picture.
    EXPECT_GT(qAlpha(clipboard.images[0].pixel(340, 420)), 0);

    QTest::keyClick(&sheet, Qt::Key_Escape);
    // A count of one also shows that copying left the sheet open: only Escape closed it.
    EXPECT_EQ(closed, 1);
}

// Cancel closes, beside the sheet's own close; the card is the champion with the
// digits for every count, 0 and below included.
TEST(ShareStreakSheetTest, CancelClosesAndTheCardShowsItsDigitsAlsoAtZero)
{
    test::galleryCanvas(false)->deleteLater();
    int closed = 0;
    ShareStreakSheet sheet(0, [&] { ++closed; });
    sheet.show();
    auto* cancel = sheet.findChild<QAbstractButton*>(QStringLiteral("nv.share.cancel"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(sheet.findChild<QWidget*>(QStringLiteral("nv.share.preview"))->accessibleName(),
              QStringLiteral("0 days free"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(closed, 1);

    // A negative count is printed as it is, not raised to 0, and the champion picture stays the
    // same for all three.
    for (const auto& [days, digits] : {std::tuple{0, "0"}, std::tuple{-3, "-3"}, std::tuple{12, "12"}}) {
        const StreakShareCard card(days);
        EXPECT_EQ(card.findChild<ScenePicture*>(QStringLiteral("mascot"))->name(), QStringLiteral("quobi_25_champion"));
        auto* number = card.findChild<NVRunsText*>(QStringLiteral("days"));
        ASSERT_TRUE(number) << days;
        EXPECT_EQ(number->text(), QString::fromLatin1(digits));
    }
}

TEST(ShareStreakSheetTest, SaveAsWritesAPngWhereThePersonChose)
{
    test::TempDir dir;
    QString asked;
    // The fourth argument takes the place of the file dialog: it receives the suggested name and
    // returns the chosen path. The answer here has no extension, and the sheet is expected to add
    // .png to it.
    ShareStreakSheet sheet(7, [] {}, nullptr, [&](QWidget*, const QString& suggested) {
        asked = suggested;
        return dir.filePath(QStringLiteral("mine"));
    });
    sheet.savePicture();
    // The suggested name carries the day count, 7 here.
    EXPECT_EQ(asked, QStringLiteral("norvale-streak-7.png"));
    QImageReader reader(dir.filePath(QStringLiteral("mine.png")));
    EXPECT_EQ(reader.format(), QByteArray("png"));
    EXPECT_EQ(reader.size(), QSize(680, 840));

    // A folder that cannot be written says so.
    ShareStreakSheet refused(7, [] {}, nullptr, [](QWidget*, const QString&) { return QStringLiteral("/proc/none/x.png"); });
    refused.savePicture();
    EXPECT_EQ(refused.note(), nv::tr(QStringLiteral("share.saveFailed")));
    // Cancelling the question writes nothing.
    ShareStreakSheet cancelled(7, [] {}, nullptr, [](QWidget*, const QString&) { return QString(); });
    cancelled.savePicture();
    EXPECT_TRUE(cancelled.note().isEmpty());
}

TEST(ShareStreakSheetTest, Screen)
{
    test::galleryCanvas(false)->deleteLater();
    // Two cards side by side with a gap of 40: the second starts at 680 + 40 = 720 and the sheet
    // is 1400 wide.
    QImage sheetImage(680 * 2 + 40, 840, QImage::Format_ARGB32);
    sheetImage.fill(QColor(230, 232, 240));
    QPainter p(&sheetImage);
    p.drawImage(QRect(0, 0, 680, 840), StreakShareCard::image(3));
    p.drawImage(QRect(720, 0, 680, 840), StreakShareCard::image(0));
    // Ended before saving, so the painter is finished with the image when it is written out.
    p.end();
    const QString dirPath = test::screensDir();
    const QString path = dirPath + QStringLiteral("/streak-share-card.png");
    EXPECT_TRUE(sheetImage.save(path));

    ShareStreakSheet sheet(12, [] {});
    sheet.show();
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(test::saveScreen(&sheet, QStringLiteral("streak-share-sheet"))));
}
