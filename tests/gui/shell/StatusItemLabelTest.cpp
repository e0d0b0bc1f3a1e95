#include "gui/shell/StatusItemLabel.h"

#include "gui/design/NVAppearance.h"
#include "gui/kit/NVGlyphs.h"
#include "gui/shell/TrayItem.h"
#include "support/GuardStore.h"
#include "support/Screens.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nv {
namespace {

using Glyph = StatusItemModel::Glyph;

TEST(StatusItemLabelTest, FollowsTheEngineAndTheChosenStyle)
{
    NVAppearance::resetSharedForTests();
    test::guard::Store store;
    GuardState& guard = store.make();
    StatusItemLabel label(guard);
    const QDateTime now = test::guard::at(test::guard::T0);

    EXPECT_EQ(label.model(now), StatusItemModel::notInstalled(QStringLiteral("Norvale")));

    QSignalSpy changed(&label, &StatusItemLabel::changed);
    store.install();
    guard.refresh();
    EXPECT_GE(changed.count(), 1);
    const StatusItemModel open = label.model(now);
    EXPECT_EQ(open.glyph, Glyph::open);
    EXPECT_TRUE(open.spoken.startsWith(QStringLiteral("Norvale. YouTube, "))) << qPrintable(open.spoken);
    EXPECT_TRUE(open.spoken.endsWith(QStringLiteral(" left"))) << qPrintable(open.spoken);

    changed.clear();
    NVAppearance::shared().setMenuBarStyle(NVAppearance::MenuBarStyle::mark);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(label.model(now).text, std::nullopt);
    NVAppearance::resetSharedForTests();
}

// Every glyph with and without its text, on a light and a dark tray, at one
// and two times density, into one picture.
TEST(StatusItemLabelTest, PaintsGlyphAndTextCrispAtBothDensities)
{
    NVGlyphs::resetForTests();
    const QList<StatusItemModel> models = {
        {Glyph::ring, 0.62, QStringLiteral("Paid 4:05"), {}},
        {Glyph::ring, 0.3, QStringLiteral("12:40"), {}},
        {Glyph::ring, 0.9, QStringLiteral("25 min"), {}},
        {Glyph::open, 1, QStringLiteral("12 days on track"), {}},
        {Glyph::closed, 1, std::nullopt, {}},
        {Glyph::paid, 1, std::nullopt, {}},
    };
    // Wider with text, and the same height for all at a density.
    const QImage plain = StatusItemLabel::render(models[4], 2, Qt::black);
    const QImage text = StatusItemLabel::render(models[0], 2, Qt::black);
    EXPECT_EQ(plain.height(), 44);
    EXPECT_EQ(text.height(), 44);
    EXPECT_GT(text.width(), plain.width() + 2 * 30);
    EXPECT_EQ(plain.devicePixelRatio(), 2);
    const QIcon icon = TrayItem::iconOf(models[1], Qt::white);
    EXPECT_EQ(icon.availableSizes().size(), 2);

    const int pad = 12;
    QImage sheet(900, 2 * pad + models.size() * 54, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int dark = 0; dark < 2; ++dark) {
        const QRect half(dark * 450, 0, 450, sheet.height());
        p.fillRect(half, dark ? QColor(0x1f, 0x1f, 0x24) : QColor(0xec, 0xec, 0xef));
        const QColor tint = dark ? QColor(Qt::white) : QColor(0x1d, 0x1d, 0x1f);
        int y = pad;
        for (const StatusItemModel& m : models) {
            const QImage one = StatusItemLabel::render(m, 1, tint);
            const QImage two = StatusItemLabel::render(m, 2, tint);
            p.drawImage(QPoint(half.x() + pad, y + 11), one.copy()); // drawn pixel for pixel
            QImage twoPixels = two;
            twoPixels.setDevicePixelRatio(1);
            p.drawImage(QPoint(half.x() + pad + 130, y), twoPixels);
            y += 54;
        }
    }
    p.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sheet));
    shown.resize(sheet.size());
    EXPECT_FALSE(test::saveScreen(&shown, QStringLiteral("status-item")).isEmpty());
}

} // namespace
} // namespace nv
