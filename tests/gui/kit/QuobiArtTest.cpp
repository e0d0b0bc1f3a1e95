#include "gui/kit/QuobiArt.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// prop_05_golden_feather_streak is drawn at 480 by 480, bg_01_free_meadow_day at 1600 by 1000.
TEST(QuobiArtTest, AFramedPictureIsKeptAtTheSizeItIsDrawnAndSharedBetweenArts)
{
    QuobiArt first(QStringLiteral("prop_05_golden_feather_streak"), 16, 16, false);
    QuobiArt second(QStringLiteral("prop_05_golden_feather_streak"), 16, 16, false);
    if (!first.hasPicture())
        GTEST_SKIP() << "the mascot's pictures are not built";
    EXPECT_EQ(first.picture().size(), QSize(16, 16));
    EXPECT_EQ(first.picture().constBits(), second.picture().constBits());

    // Filling keeps the side that overflows the frame; fitting the one that fits.
    QuobiArt filled(QStringLiteral("bg_01_free_meadow_day"), 100, 100, true);
    QuobiArt fitted(QStringLiteral("bg_01_free_meadow_day"), 100, 100, false);
    EXPECT_EQ(filled.picture().size(), QSize(160, 100));
    EXPECT_EQ(fitted.picture().size(), QSize(100, 63));
    // The layout still sees the picture's own proportions.
    QuobiArt loose(QStringLiteral("bg_01_free_meadow_day"), 200, std::nullopt, false);
    EXPECT_EQ(loose.sizeHint(), QSize(200, 125));
    EXPECT_EQ(loose.picture().size(), QSize(1600, 1000));
}

TEST(QuobiArtTest, AFrameGrownAfterwardsDrawsFromALargerCopy)
{
    QuobiArt art(QStringLiteral("prop_05_golden_feather_streak"), 16, 16, false);
    if (!art.hasPicture())
        GTEST_SKIP() << "the mascot's pictures are not built";
    art.setFixedSize(64, 64);
    const QImage drawn = art.grab().toImage();
    EXPECT_EQ(art.picture().size(), QSize(64, 64));
    // The feather's middle is drawn, not left clear.
    EXPECT_GT(drawn.pixelColor(32, 32).alpha(), 0);
}

} // namespace
} // namespace nv
