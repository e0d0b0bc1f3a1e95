/*
 * Paints shapes, cards, rings, lips, shadows and clips onto small images and reads single pixels
 * on either side of each expected edge. Images start clear or in a known colour, so an untouched
 * pixel can be told from a painted one. Where a test opens its painter in a block of its own, the
 * block ends the painting before the image is read. The last test paints nothing: it searches the
 * source text of several screen folders for drawing calls and names that should not appear there.
 */
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVShapes.h"
#include "gui/kit/NVSurface.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/QuobiTokens.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A new QImage holds undefined pixels, so it is filled before use. With the default fill, an alpha
// of 0 later means that nothing was painted there.
QImage blank(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

TEST(NVShapesTest, ContinuousCornersStayInsideTheRectangleAndFallBackWhenTight)
{
    const QRectF r(10, 10, 200, 80);
    const QPainterPath path = NVShapes::continuousRect(r, 22);
    EXPECT_NEAR(path.boundingRect().left(), r.left(), 1e-6);
    EXPECT_NEAR(path.boundingRect().bottom(), r.bottom(), 1e-6);
    EXPECT_TRUE(path.contains(r.center()));
    EXPECT_FALSE(path.contains(r.topLeft() + QPointF(2, 2)));
    // A continuous corner cuts a little deeper than a circular one of the same radius.
    const QRectF big(0, 0, 300, 200);
    QPainterPath circular;
    circular.addRoundedRect(big, 40, 40);
    // A circular corner of radius 40 crosses the diagonal at 40 × (1 - 1/√2), about 11.7, so 12.1
    // is already inside it. The continuous corner must cross between 12.1 and 12.8.
    EXPECT_TRUE(circular.contains(QPointF(12.1, 12.1)));
    EXPECT_FALSE(NVShapes::continuousRect(big, 40).contains(QPointF(12.1, 12.1)));
    EXPECT_TRUE(NVShapes::continuousRect(big, 40).contains(QPointF(12.8, 12.8)));
    // Too tight for the smooth run: a capsule.
    const QPainterPath pill = NVShapes::continuousRect(QRectF(0, 0, 100, 30), 999);
    // A radius of 999 on a 30-high shape comes down to 15, half the height. The point (2, 2) is
    // about 18.4 from the end's centre at (15, 15), so it lies outside.
    EXPECT_EQ(pill.boundingRect(), QRectF(0, 0, 100, 30));
    EXPECT_TRUE(pill.contains(QPointF(15, 15)));
    EXPECT_FALSE(pill.contains(QPointF(2, 2)));
    EXPECT_TRUE(NVShapes::continuousRect(QRectF(), 10).isEmpty());
}

TEST(NVSurfaceTest, CardRadiusHasTwoSteps)
{
    EXPECT_EQ(NVSurface::cardRadius(0), 14);
    EXPECT_EQ(NVSurface::cardRadius(13.9), 14);
    EXPECT_EQ(NVSurface::cardRadius(14), 22);
    EXPECT_EQ(NVSurface::cardRadius(20), 22);
}

TEST(NVSurfaceTest, CardsFillAndBorderInsideTheirEdgeAndDashedOnesLetTheBackgroundThrough)
{
    const NVPalette palette = NVPalette::quobi(false);
    struct Case {
        NVCardStyle style;
        Color fill;
        Color line;
    };
    // The same colour as the image's background, so the dashed case passes only if its middle is
    // left unpainted.
    const Color none = Color::nvHex(0xFF00FF); // the background, seen through
    const Case cases[] = {
        {NVCardStyle::plain, palette.surface, palette.hairline},
        {NVCardStyle::closed, palette.surface, palette.hairline},
        {NVCardStyle::money, palette.surface, palette.moneyLine},
        {NVCardStyle::alert, palette.pink, palette.badInk},
        {NVCardStyle::dashed, none, palette.hairline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        QImage img = blank(120, 80, QColor(0xFF00FF));
        {
            QPainter p(&img);
            NVSurface::card(p, QRectF(10, 10, 100, 60), c.style, 14, palette, Scheme::light);
        }
        EXPECT_EQ(img.pixelColor(60, 40).rgb(), c.fill.resolve(Scheme::light).rgb());
        EXPECT_EQ(img.pixelColor(60, 9).rgb(), QColor(0xFF00FF).rgb()); // nothing outside
        // A dashed border may have a gap at the sampled column, so its line is not checked. The
        // other styles have a line two points wide inside the edge: rows 10 and 11 are line and
        // row 12 is already fill.
        if (c.style != NVCardStyle::dashed) {
            EXPECT_EQ(img.pixelColor(60, 10).rgb(), c.line.resolve(Scheme::light).rgb());
            EXPECT_EQ(img.pixelColor(60, 11).rgb(), c.line.resolve(Scheme::light).rgb());
            EXPECT_EQ(img.pixelColor(60, 12).rgb(), c.fill.resolve(Scheme::light).rgb());
        }
    }
}

TEST(NVSurfaceTest, FocusRingReachesThreePlusWidthBeyondItsTarget)
{
    const QRectF target(20, 20, 60, 40);
    // The ring reaches 3 + 2 = 5 points out on each side: 20 - 5 = 15 for the corner, 60 + 10 = 70
    // and 40 + 10 = 50 for the size.
    EXPECT_EQ(NVSurface::focusRingRect(target, 2), QRectF(15, 15, 70, 50));
    QImage img = blank(100, 80);
    {
        QPainter p(&img);
        NVSurface::focusRing(p, target, 16, Qt::red, 2);
    }
    EXPECT_EQ(img.pixelColor(50, 15), QColor(Qt::red)); // outer edge
    EXPECT_EQ(img.pixelColor(50, 17), QColor(Qt::red)); // 3-point line
    EXPECT_EQ(img.pixelColor(50, 18).alpha(), 0);       // the 2-point gap to the target
    EXPECT_EQ(img.pixelColor(50, 14).alpha(), 0);
}

TEST(NVSurfaceTest, LipSitsBelowTheFaceByItsDrop)
{
    QImage img = blank(100, 70);
    {
        QPainter p(&img);
        NVSurface::pressLip(p, QRectF(0, 0, 100, 44), 16, Qt::blue, 4);
        // The face is painted after the lip and covers it where they overlap. In the other order
        // the lip could show on the face, and row 43 might not be green.
        NVSurface::fill(p, QRectF(0, 0, 100, 44), 16, Qt::green);
    }
    EXPECT_EQ(img.pixelColor(50, 45), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(50, 47), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(50, 48).alpha(), 0);
    EXPECT_EQ(img.pixelColor(50, 43), QColor(Qt::green));
}

TEST(NVSurfaceTest, DropShadowKeepsTheFirstTwoOuterLayersWithoutSpread)
{
    // Only inset layers: nothing is drawn.
    QImage img = blank(120, 120);
    {
        QPainter p(&img);
        NVSurface::dropShadow(p, QRectF(30, 30, 60, 60), 14, NV::Shadow::press, Scheme::dark);
    }
    EXPECT_EQ(img, blank(120, 120));
    // The toast's one layer shrinks by 10 with its spread; the drop shadow keeps the full shape.
    const QMarginsF full = NVSurface::dropShadowMargins(QuobiTokens::Shadow::toast);
    // The sum is 24, what would be left with the spread taken off. A margin above that shows the
    // spread is not subtracted.
    EXPECT_GT(full.bottom(), 10 + 24 - 10);
    constexpr NVShadowLayer three[] = {{Color::nvHex(0), 0, 2, 0, 0, false},
                                       {Color::nvHex(0), 0, 4, 0, 0, false},
                                       {Color::nvHex(0), 0, 30, 0, 0, false}};
    // The third layer alone would reach at least 30, so a smaller margin shows that only the first
    // two were counted.
    EXPECT_LT(NVSurface::dropShadowMargins(three).bottom(), 30);
}

TEST(NVSurfaceTest, GradientsBubblesAndClipsKeepTheOneShape)
{
    const QRectF body(10, 10, 100, 40);
    // Runs one drawing on a fresh clear image, so no form can leave pixels behind for the next.
    const auto painted = [&](const std::function<void(QPainter&)>& draw) {
        QImage img = blank(130, 80);
        QPainter p(&img);
        draw(p);
        return img;
    };
    // Each form leaves the continuous corner clear and fills the middle.
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, Qt::red);
    g.setColorAt(1, Qt::blue);
    const QImage gradient = painted([&](QPainter& p) { NVSurface::gradientFill(p, body, 16, g); });
    const QImage clipped = painted([&](QPainter& p) {
        NVSurface::clip(p, body, 16);
        p.fillRect(QRectF(0, 0, 130, 80), Qt::green);
    });
    const QImage bubble = painted([&](QPainter& p) {
        // The tail is centred on the body's bottom edge at (40, 50). Half the diagonal of a
        // 14-point square is about 9.9, so it ends near row 60: row 56 is covered at column 40 but
        // not at column 60.
        NVSurface::bubble(p, body, 16, body.bottomLeft() + QPointF(30, 0), 14, Qt::white);
    });
    for (const QImage* img : {&gradient, &clipped, &bubble}) {
        // The body runs from (10, 10) to (110, 50). The first point is inside that rectangle but
        // cut off by the corner, the second is in the middle and the third is ten points below the
        // body.
        EXPECT_EQ(img->pixelColor(11, 11).alpha(), 0);
        EXPECT_EQ(img->pixelColor(60, 30).alpha(), 255);
        EXPECT_EQ(img->pixelColor(60, 60).alpha(), 0);
    }
    EXPECT_NE(gradient.pixelColor(14, 30), gradient.pixelColor(105, 30));
    // The tail reaches half its diagonal below the body, under its centre only.
    EXPECT_EQ(bubble.pixelColor(40, 56).alpha(), 255);
    EXPECT_EQ(bubble.pixelColor(60, 56).alpha(), 0);
    // A second clip narrows the first.
    const QImage twice = painted([&](QPainter& p) {
        NVSurface::clip(p, body, 16);
        // Only columns 60 to 110 lie in both clips. Column 40 is in the first alone and stays
        // clear; it would be green if the clips were added together.
        NVSurface::clip(p, QRectF(60, 0, 70, 80), 0);
        p.fillRect(QRectF(0, 0, 130, 80), Qt::green);
    });
    EXPECT_EQ(twice.pixelColor(40, 30).alpha(), 0);
    EXPECT_EQ(twice.pixelColor(80, 30).alpha(), 255);
}

// The corners, capsules and clips of the focus, money, kit, rules and today
// screens come from the one painter, so a corner looks the same everywhere;
// and those screens turn one spinner and ease along one spring.
TEST(NVSurfaceTest, TheScreensDrawRoundedShapesSpinnersAndSpringsThroughTheKit)
{
    // These are matched as plain text, so a mention in a comment or a string counts as well. The
    // open bracket limits the first two to something written as a call.
    const QStringList banned{QStringLiteral("addRoundedRect("), QStringLiteral("drawRoundedRect("),
                             QStringLiteral("QProgressBar"), QStringLiteral("OutBack")};
    QStringList found;
    for (const QString& folder : {QStringLiteral("src/gui/focus"), QStringLiteral("src/gui/money"),
                                 QStringLiteral("src/gui/kit"), QStringLiteral("src/gui/rules"),
                                 QStringLiteral("src/gui/today")}) {
        // Only files directly in each folder are read; a subfolder needs an entry of its own in
        // the list above.
        QDirIterator files(TestFolders::source(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            // The one file that may use these calls, as the shapes are built there. The leading
            // slash makes the whole file name match, not just its ending.
            if (path.endsWith(QLatin1String("/NVShapes.cpp")))
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            for (const QString& word : banned)
                if (text.contains(word))
                    found << QFileInfo(path).fileName() + QLatin1Char(' ') + word;
        }
    }
    // Hits are gathered over all the folders first, so one failure names each file with the word
    // found in it.
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace nv
