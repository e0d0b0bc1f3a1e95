/*
 * Checks the time-left rings and the marks by rendering them in black and reading the alpha at
 * chosen points, so a shape is tested by its coverage. The marks come from the artwork file when
 * it loads and from built-in paths when it does not, and both ways are covered. Glyphs, artwork
 * and the artwork's path are static state shared by the whole process, so the tests reset it and
 * choose the path before asking for an image.
 */
#include "gui/kit/NVGlyphs.h"

#include "core/base/Resources.h"
#include "gui/kit/MedallionGlyph.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace nv {
namespace {

// Each test starts with no glyphs kept and with the artwork path pointing at a file that does not
// exist in a fresh temporary folder, so the marks fall back to their paths unless the test sets
// another path.
class NVGlyphsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NVGlyphs::resetForTests();
        MedallionGlyph::setArtworkPathForTests(dir.filePath(QStringLiteral("none.svg")));
    }
    void TearDown() override
    {
        // Both resets are needed: the path would otherwise go on pointing into a folder that is
        // deleted with the fixture, and kept glyphs would reach the next test.
        MedallionGlyph::resetForTests();
        NVGlyphs::resetForTests();
    }
    QTemporaryDir dir;
};

// Coverage of the shape at a point in the image's own units, 0 to 255.
int alphaAt(const NVTemplateImageRef& image, QPointF at, qreal dpr = 4)
{
    // At the default scale of 4, quarter points land on whole pixels: (18.25, 14.25) is read at
    // pixel (73, 57).
    const QImage pixels = image->render(dpr, Qt::black);
    return pixels.pixelColor((at * dpr).toPoint()).alpha();
}

TEST_F(NVGlyphsTest, TheTimeLeftRuleCountsEighthsWithItsTolerance)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The count is rounded up after a small tolerance: 0.1251 * 8 = 1.0008 still counts as 1,
    // while 0.1252 * 8 = 1.0016 is already 2. Values outside 0 to 1 are clamped, and a NaN gives
    // the full 8.
    const std::pair<double, int> cases[] = {
        {0, 0},     {-1, 0},    {0.0001, 0}, {0.125, 1}, {0.1251, 1}, {0.1252, 2}, {0.30, 3},
        {0.33, 3},  {0.5, 4},   {0.99, 8},   {1, 8},     {1.5, 8},    {nan, 8},
        {std::numeric_limits<double>::infinity(), 8}, {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [fraction, n] : cases)
        EXPECT_EQ(NVGlyphs::eighths(fraction), n) << fraction;

    // One ring per eighth, made once.
    EXPECT_EQ(NVGlyphs::rule(0.30), NVGlyphs::rule(0.33));
    // 0.30 and 0.33 both come to 3 eighths and share one object, but 0.5 comes to 4 and has its
    // own.
    EXPECT_NE(NVGlyphs::rule(0.30), NVGlyphs::rule(0.5));
    EXPECT_EQ(NVGlyphs::rule(0.5)->description(), QStringLiteral("Time left"));
    EXPECT_EQ(NVGlyphs::rule(0.5)->size(), QSizeF(18, 18));
}

TEST_F(NVGlyphsTest, TheRingFillsClockwiseFromTwelveOverATrack)
{
    // The four points lie 6.5 from the centre (9, 9) of the 18-point image, on the line of the
    // ring. A half fill runs from the top through the right and ends at the bottom, so the left
    // shows only the track, 0.35 * 255 = 89.
    const QPointF top(9, 2.5), right(15.5, 9), bottom(9, 15.5), left(2.5, 9);
    const auto half = NVGlyphs::rule(0.5);
    EXPECT_GT(alphaAt(half, top), 240);
    EXPECT_GT(alphaAt(half, right), 240);
    EXPECT_NEAR(alphaAt(half, left), 89, 12) << "the track alone at 0.35";
    const auto empty = NVGlyphs::rule(0);
    EXPECT_NEAR(alphaAt(empty, right), 89, 12);
    const auto full = NVGlyphs::rule(std::numeric_limits<double>::quiet_NaN());
    for (QPointF at : {top, right, bottom, left})
        EXPECT_GT(alphaAt(full, at), 240);
}

TEST_F(NVGlyphsTest, WithoutTheArtworkTheMarksAreDrawnFromTheirPaths)
{
    const auto closed = NVGlyphs::image(NVGlyphs::Kind::closed);
    EXPECT_EQ(closed->size(), QSizeF(20, 18));
    EXPECT_EQ(closed->description(), QStringLiteral("Norvale, closed"));
    EXPECT_GT(alphaAt(closed, {1.5, 10}), 240) << "solid square";
    EXPECT_EQ(alphaAt(closed, {8, 6}), 0) << "the T cut out";
    EXPECT_EQ(alphaAt(closed, {0.5, 1.5}), 0) << "notched corner";

    const auto open = NVGlyphs::image(NVGlyphs::Kind::open);
    const auto paid = NVGlyphs::image(NVGlyphs::Kind::paid);
    EXPECT_EQ(open->description(), QStringLiteral("Norvale"));
    EXPECT_EQ(paid->description(), QStringLiteral("Norvale, paid time"));
    EXPECT_GT(alphaAt(open, {19, 6}), 240) << "the crossbar runs out through the gap";
    EXPECT_EQ(alphaAt(open, {15, 5}), 255);
    EXPECT_EQ(alphaAt(open, {15, 7.5}), 0) << "the gap in the right side";
    // The same point is read in both marks: empty in the open one and filled in the paid one, so
    // it is the coin that tells them apart.
    EXPECT_EQ(alphaAt(open, {18.25, 14.25}), 0);
    EXPECT_GT(alphaAt(paid, {18.25, 14.25}), 240) << "the coin";

    // The same object each time, and still the fallback once the artwork arrives.
    EXPECT_EQ(NVGlyphs::image(NVGlyphs::Kind::closed), closed);
    // The closure returns true, so the false can only come from draw itself turning down a null
    // painter.
    EXPECT_FALSE(NVTemplateImage(QSizeF(1, 1), [](QPainter&) { return true; }, {}).draw(nullptr));
    EXPECT_EQ(NVGlyphs::kindFromRaw(QStringLiteral("paid")), NVGlyphs::Kind::paid);
    // Raw names match by exact case, and an unknown one gives no value instead of a default kind.
    EXPECT_EQ(NVGlyphs::kindFromRaw(QStringLiteral("Paid")), std::nullopt);
}

TEST_F(NVGlyphsTest, WithTheArtworkTheMarksAreTheMedallionAndClosedIsHalfStrong)
{
    // This has to come before the first mark is asked for, since a mark once made is handed out
    // again as the same object.
    MedallionGlyph::setArtworkPathForTests(Resources::file(MedallionGlyph::kArtwork));
    const auto open = NVGlyphs::image(NVGlyphs::Kind::open);
    const auto closed = NVGlyphs::image(NVGlyphs::Kind::closed);
    EXPECT_EQ(open->size(), QSizeF(16, 16));
    EXPECT_EQ(closed->description(), QStringLiteral("Norvale, closed"));
    // The peak over the whole image is taken because edge pixels are fainter than the fill; half
    // strength is 0.5 * 255, about 128.
    int strongest = 0;
    const QImage pixels = closed->render(2, Qt::black);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            strongest = std::max(strongest, pixels.pixelColor(x, y).alpha());
    EXPECT_NEAR(strongest, 128, 3);
    EXPECT_GT(alphaAt(open, {8, 8}, 2), 240) << "the mascot's head, full strength";
}

// Runs without the fixture, so it sets its own path and resets the artwork itself at the end. A
// failed load is not remembered: the same path is tried again on the next call, whether the file
// was missing or unreadable as artwork.
TEST(MedallionGlyphTest, AMissingArtworkIsTriedAgainAndALoadedOneIsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("art.svg"));
    MedallionGlyph::setArtworkPathForTests(path);
    EXPECT_FALSE(MedallionGlyph::image(16, 1));
    EXPECT_FALSE(MedallionGlyph::mask(66));

    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("%PDF-1.4 not a drawing");
    bad.close();
    EXPECT_FALSE(MedallionGlyph::mask(66)) << "not our artwork";

    // QFile::copy does not overwrite an existing file, so the bad one has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(Resources::file(MedallionGlyph::kArtwork), path));
    const auto mask = MedallionGlyph::mask(66);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->size(), QSize(66, 66));
    // Sizes of zero and below give nothing even with the artwork loaded.
    EXPECT_FALSE(MedallionGlyph::mask(0));
    EXPECT_FALSE(MedallionGlyph::mask(-3));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(MedallionGlyph::mask(66)) << "kept after the file went away";
    EXPECT_TRUE(MedallionGlyph::image(16, 0.5));
    MedallionGlyph::resetForTests();
}

} // namespace
} // namespace nv
