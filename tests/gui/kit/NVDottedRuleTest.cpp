/*
 * Checks the geometry numbers of a dotted rule without painting it, then paints a double rule and
 * reads its pixels row by row.
 */
#include "gui/kit/NVDottedRule.h"
#include "gui/kit/NVDoubleRule.h"
#include "gui/kit/NVScope.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVDottedRuleTest, TheDottedAndTheDoubleRule)
{
    NVDottedRule dotted(Color::nvHex(0xFF0000), {2, 3}, 3);
    EXPECT_EQ(dotted.lineY(), 1.5); // half outside its 1.5-point frame
    // QSize holds whole numbers, so the 1.5-point frame is asked for as 2.
    EXPECT_EQ(dotted.sizeHint().height(), 2);
    NVDoubleRule twice(Color::nvHex(0x112233));
    twice.resize(50, NVDoubleRule::kHeight);
    const QImage image = twice.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 0), QColor(0x112233));
    EXPECT_NE(image.pixelColor(5, 1), QColor(0x112233)); // the gap between the lines
    EXPECT_EQ(image.pixelColor(5, 2), QColor(0x112233));
}

} // namespace
} // namespace nv
