/*
 * Checks the category glyphs in two ways: their layers are compared as short strings, and the
 * drawn widget is rendered into an image whose inked pixels are counted. This needs no reference
 * picture.
 */
#include "gui/setup/NVSetupGlyph.h"

#include "core/setup/NVSetupIcons.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// DrawChildren without DrawWindowBackground keeps the widget's background out of the image, so
// unpainted pixels stay transparent for inked to skip.
QImage draw(const QString& id, int side)
{
    NVSetupGlyph glyph(id, side, Qt::black);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    glyph.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Both bounds are inclusive, so a 3 by 3 area visits 9 pixels; those with alpha of 128 or less are
// not counted.
int inked(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
    return n;
}

} // namespace

TEST(NVSetupGlyphTest, EveryCategoryHasItsLayersInOrder)
{
    using K = NVSetupGlyphLayer::Kind;
    // Joins kind and value, so a tint layer of 0.24 becomes "tint0.24" and one list comparison
    // covers order, kinds and values.
    const auto shape = [](const QString& id) {
        QStringList out;
        for (const auto& l : NVSetupIcons::glyphs().value(id))
            out << (l.kind == K::tint ? "tint" : l.kind == K::fill ? "fill" : "stroke") + QString::number(l.value);
        return out;
    };
    EXPECT_EQ(NVSetupIcons::glyphs().keys(), (QStringList{"adult", "betting", "gaming", "movies", "news", "shopping",
                                                          "shorts", "social", "yt-ig"}));
    EXPECT_EQ(shape("yt-ig"), (QStringList{"tint0.24", "fill1", "stroke1.5", "stroke2"}));
    EXPECT_EQ(shape("betting"), (QStringList{"tint0.24", "stroke1.5", "stroke2.2"}));
    // Where the outline repeats the background shape it is the very same path.
    EXPECT_EQ(NVSetupIcons::glyphs().value("shopping")[1].paths[0], NVSetupIcons::glyphs().value("shopping")[0].paths[0]);
}

TEST(NVSetupGlyphTest, ScalesToItsSizeAndDrawsNothingForAnUnknownId)
{
    // At twice the scale the dot's centre lands at (37.2, 24.8), inside the square of x 36 to 38
    // and y 23 to 25 checked below.
    const QImage big = draw("yt-ig", 48);
    // The 2.0 layer's dot at (18.6, 12.4) becomes a round dot about 4 across at twice the scale.
    EXPECT_GT(inked(big, QRect(36, 23, 3, 3)), 6);
    EXPECT_EQ(inked(big, QRect(42, 2, 4, 4)), 0) << "the corner stays empty";
    EXPECT_EQ(inked(draw("nope", 48), QRect(0, 0, 48, 48)), 0);
    EXPECT_TRUE(NVSetupGlyph::svg("nope", Qt::black).isEmpty());
}
