/*
 * Renders symbols into images and counts or samples their pixels, and checks the sizes, paths and
 * names that icons and state glyphs are built from. The symbol folder is shared by the whole
 * process: one test points it at an empty directory and has to put it back for those that follow.
 */
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVSymbols.h"

#include "support/TempDir.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Counts pixels with any opacity, faint antialiased edges included. A null image has no rows and
// gives 0.
int inked(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).alpha() > 0;
    return n;
}

TEST(NVSymbolsTest, EverySymbolHasItsIconInTheFetchedSet)
{
    // Fatal, so a checkout without the icons stops with one hint instead of failing once per
    // symbol.
    ASSERT_TRUE(QFile::exists(NVSymbols::folder() + QStringLiteral("/LICENSE")))
        << "run scripts/setup.sh to fetch the icons";
    for (const QString& symbol : NVSymbols::allSymbols()) {
        SCOPED_TRACE(symbol.toStdString());
        EXPECT_TRUE(QFile::exists(NVSymbols::folder() + u'/' + NVSymbols::iconFor(symbol) + QStringLiteral(".svg")));
        // A file can exist and still render blank; this low floor catches that.
        EXPECT_GT(inked(NVSymbols::image(symbol, 24, Qt::black)), 20);
    }
    for (NVStateGlyphKind kind : kAllStateGlyphKinds)
        EXPECT_TRUE(NVSymbols::known(NVStateGlyph::symbolOf(kind)));
    // A kind is either drawn from a path in code or must name a known symbol.
    for (NVIconKind kind : kAllIconKinds)
        EXPECT_TRUE(isLineFigure(kind) || NVSymbols::known(symbolOf(kind, false)));
}

TEST(NVSymbolsTest, DrawsInTheColourAskedForAndFilledVariantsKnockTheMarkOut)
{
    const QImage outline = NVSymbols::image(QStringLiteral("info.circle"), 48, QColor(0x1E6BFF));
    const QImage filled = NVSymbols::image(QStringLiteral("info.circle.fill"), 48, QColor(0x1E6BFF));
    // Inside the ring: empty for the outline, filled for the filled one, except for the mark itself.
    EXPECT_EQ(outline.pixelColor(14, 24).alpha(), 0);
    // rgb() leaves out the alpha, so this compares the colour alone.
    EXPECT_EQ(filled.pixelColor(14, 24).rgb(), QColor(0x1E6BFF).rgb());
    EXPECT_EQ(filled.pixelColor(24, 28).alpha(), 0); // the stem of the "i", cut out
    EXPECT_GT(inked(filled), inked(outline) * 2);
}

TEST(NVSymbolsTest, UnknownNamesAndMissingFilesDrawNothing)
{
    EXPECT_FALSE(NVSymbols::known(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(NVSymbols::image(QStringLiteral("no.such.symbol"), 24, Qt::black).isNull());
    test::TempDir empty;
    NVSymbols::setFolder(empty.path());
    // The name is a valid one and only its file is missing. This must hold even if an earlier test
    // drew the same symbol at this size and colour, so a kept picture may not outlive the change
    // of folder.
    EXPECT_TRUE(NVSymbols::image(QStringLiteral("lock.fill"), 24, Qt::black).isNull());
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which inked() would count.
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        NVSymbols::paint(p, QStringLiteral("lock.fill"), QRectF(0, 0, 24, 24), Qt::black);
        NVSymbols::paint(p, QStringLiteral("no.such.symbol"), QRectF(0, 0, 24, 24), Qt::black);
    }
    EXPECT_EQ(inked(img), 0);
    // The checks above are non-fatal, so a failure there still reaches this reset.
    NVSymbols::resetFolder();
    EXPECT_FALSE(NVSymbols::image(QStringLiteral("lock.fill"), 24, Qt::black).isNull());
}

TEST(NVIconTest, SidesScaleWithTextUpToTwiceAndLinesHaveAFloor)
{
    // 14 * 2.35 would be 32.9, so the cap of twice the base, 28, applies. With the flag false the
    // text scale is ignored.
    EXPECT_DOUBLE_EQ(NVIcon::side(14, 2.35, true), 28);
    EXPECT_DOUBLE_EQ(NVIcon::side(14, 2.35, false), 14);
    // There is no floor at the base size: 14 * 0.82 = 11.48. At 3.1 the product 43.4 is capped at
    // 28.
    EXPECT_DOUBLE_EQ(NVStateGlyph::side(14, 0.82), 11.48);
    EXPECT_DOUBLE_EQ(NVStateGlyph::side(14, 3.1), 28);
    // The width is a sixteenth of the side, so 32 gives 2; a side of 8 would give 0.5 and is
    // raised to 1.
    EXPECT_DOUBLE_EQ(NVLineIconShape::lineWidth(16), 1);
    EXPECT_DOUBLE_EQ(NVLineIconShape::lineWidth(8), 1);
    EXPECT_DOUBLE_EQ(NVLineIconShape::lineWidth(32), 2);
}

TEST(NVIconTest, LineFiguresSitSquareAtTheTopLeftAndSymbolKindsHaveNoPath)
{
    // The frame is twice as wide as high, so the figure uses the left 24 by 24 square. Centred in
    // the frame it would span 15 to 33 instead of 3 to 21.
    const QRectF yt = NVLineIconShape::path(NVIconKind::youtube, QRectF(0, 0, 48, 24)).boundingRect();
    EXPECT_NEAR(yt.left(), 3, 1e-6);
    EXPECT_NEAR(yt.right(), 21, 1e-6);
    EXPECT_NEAR(yt.top(), 5, 1e-6);
    EXPECT_NEAR(yt.bottom(), 19, 1e-6);
    EXPECT_TRUE(NVLineIconShape::path(NVIconKind::info, QRectF(0, 0, 24, 24)).isEmpty());
    for (NVIconKind kind : kAllIconKinds) {
        EXPECT_EQ(iconKindFromRaw(rawValue(kind)), kind);
        EXPECT_EQ(isLineFigure(kind), !NVLineIconShape::path(kind, QRectF(0, 0, 24, 24)).isEmpty());
    }
    EXPECT_FALSE(iconKindFromRaw(QStringLiteral("YouTube")).has_value());
    // Filled changes only info, today, progress, blocklist (and the weight of settings).
    EXPECT_EQ(symbolOf(NVIconKind::warning, true), symbolOf(NVIconKind::warning, false));
    EXPECT_NE(symbolOf(NVIconKind::info, true), symbolOf(NVIconKind::info, false));
    // Two kinds share one symbol, so a symbol cannot be mapped back to a single kind.
    EXPECT_EQ(NVStateGlyph::symbolOf(NVStateGlyphKind::closed), NVStateGlyph::symbolOf(NVStateGlyphKind::lock));
}

} // namespace
} // namespace nv
