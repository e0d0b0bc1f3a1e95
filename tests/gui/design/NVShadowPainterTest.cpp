#include "gui/design/NVShadowPainter.h"

#include "gui/design/NVMetrics.h"
#include "gui/design/QuobiTokens.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace nv {
namespace {

const QRectF kShape(60, 60, 200, 100);

// Paints a stack around kShape on white, the way a card does: outer layers,
// the fill (none here, so the cut-out stays visible), inset layers.
QImage paintOnWhite(NVShadowStack stack, qreal radius = 16, qreal dpr = 1, Scheme scheme = Scheme::light)
{
    QImage image(int(320 * dpr), int(260 * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter p(&image);
    NVShadowPainter::paintOuter(p, kShape, radius, stack, scheme);
    NVShadowPainter::paintInset(p, kShape, radius, stack, scheme);
    return image;
}

QColor at(const QImage& image, qreal x, qreal y)
{
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(x * dpr), int(y * dpr));
}

TEST(NVShadowPainterTest, SolidLipSitsBelowTheShapeOnly)
{
    const QImage image = paintOnWhite(QuobiTokens::Shadow::btnQuobi);
    EXPECT_EQ(at(image, 160, 162), QuobiTokens::Palette::quobiDeep.resolve(Scheme::light)); // 2 below
    EXPECT_EQ(at(image, 160, 165), QColor(Qt::white));                                       // past the lip
    EXPECT_EQ(at(image, 160, 150), QColor(Qt::white));  // inside: the card's fill goes there
    EXPECT_EQ(at(image, 160, 58), QColor(Qt::white));   // above: nothing
    EXPECT_EQ(at(image, 58, 110), QColor(Qt::white));   // no spread at the sides
}

TEST(NVShadowPainterTest, BlurredShadowFallsDownwardsAndFades)
{
    const QImage image = paintOnWhite(NV::Shadow::e2);
    const int below = at(image, 160, 170).lightness();
    const int above = at(image, 160, 50).lightness();
    const int far = at(image, 160, 215).lightness();
    EXPECT_LT(below, 230);
    EXPECT_GT(above, below);
    EXPECT_GT(far, below);
    EXPECT_EQ(at(image, 160, 110), QColor(Qt::white)); // outer shadows never paint inside
    EXPECT_EQ(at(image, 5, 5), QColor(Qt::white));
    // Symmetric left and right when x is 0.
    EXPECT_NEAR(at(image, 50, 130).lightness(), at(image, 270, 130).lightness(), 2);
}

TEST(NVShadowPainterTest, InsetShadowDarkensTheInsideEdge)
{
    const QImage image = paintOnWhite(NV::Shadow::press);
    const int topEdge = at(image, 160, 61).lightness();
    const int bottomEdge = at(image, 160, 158).lightness();
    const int centre = at(image, 160, 110).lightness();
    EXPECT_LT(topEdge, 200);
    EXPECT_LT(topEdge, bottomEdge); // offset 2 down: the top edge gets more
    EXPECT_GT(centre, 245);
    EXPECT_EQ(at(image, 160, 55), QColor(Qt::white)); // nothing outside
}

TEST(NVShadowPainterTest, SpreadGrowsTheShapeBeforeLaterLayers)
{
    // phone: a 2-point outline, then a wide soft shadow far below.
    const QImage image = paintOnWhite(QuobiTokens::Shadow::phone, 40);
    const QColor outline = at(image, 160, 58.5);
    EXPECT_NEAR(outline.red(), 0x2A, 12);
    EXPECT_NEAR(outline.blue(), 0x50, 12);
    EXPECT_GT(at(image, 160, 55).lightness(), 245); // only the faint edge of the soft layer
    EXPECT_LT(at(image, 160, 200).lightness(), 240); // the soft layer reaches well below
}

TEST(NVShadowPainterTest, DrawsAtDevicePixelRatioAndFromTheCache)
{
    const QImage sharp = paintOnWhite(QuobiTokens::Shadow::btnDark, 16, 2);
    EXPECT_EQ(sharp.size(), QSize(640, 520));
    EXPECT_EQ(at(sharp, 160, 161), QColor(Qt::black));
    EXPECT_EQ(at(sharp, 160, 164.5), QColor(Qt::white));
    // The same stack painted again comes out the same.
    EXPECT_EQ(paintOnWhite(NV::Shadow::e3), paintOnWhite(NV::Shadow::e3));
}

TEST(NVShadowPainterTest, MarginsCoverWhatOuterLayersReach)
{
    const QMarginsF e2 = NVShadowPainter::outerMargins(NV::Shadow::e2);
    EXPECT_DOUBLE_EQ(e2.top(), 45 - 6 - 10);
    EXPECT_DOUBLE_EQ(e2.bottom(), 45 - 6 + 10);
    EXPECT_DOUBLE_EQ(e2.left(), 39);
    const QMarginsF press = NVShadowPainter::outerMargins(NV::Shadow::press);
    EXPECT_TRUE(press.isNull());
    const QMarginsF lip = NVShadowPainter::outerMargins(QuobiTokens::Shadow::btnLeaf);
    EXPECT_DOUBLE_EQ(lip.bottom(), 4);
    EXPECT_DOUBLE_EQ(lip.top(), 0);
}

TEST(NVShadowPainterTest, EmptyOrDegenerateInputsPaintNothing)
{
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    NVShadowPainter::paintOuter(p, QRectF(10, 10, 0, 20), 4, NV::Shadow::e2, Scheme::dark);
    // Spread that swallows the whole shape leaves no outer shadow.
    const NVShadowLayer swallowed[] = {{Color::nvHex(0x000000), 0, 0, 0, -30, false}};
    NVShadowPainter::paintOuter(p, QRectF(10, 10, 20, 20), 4, swallowed, Scheme::dark);
    p.end();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white));
}

} // namespace
} // namespace nv
