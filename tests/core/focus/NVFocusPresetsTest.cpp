/*
 * Checks how the offered focus lengths are chosen from a list and how a length asked for in a link
 * is matched against them.
 */
#include "core/focus/NVFocusPresets.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVFocusPresetsTest, PicksThreeLengthsAndReadsTheAskedOne)
{
    EXPECT_EQ(NVFocusPresets::minutes(NVFocusPresets::fallbackLengths()), (QList<int>{15, 25, 45}));
    // The order is sort first, then cut: the positive values 25, 30, 60, 90 lose the 90. Cutting
    // before sorting would give 25, 60, 90.
    EXPECT_EQ(NVFocusPresets::minutes(QList<int>{60, 25, 0, -5, 90, 30}), (QList<int>{25, 30, 60}));
    EXPECT_EQ(NVFocusPresets::minutes(QList<int>{120, 45}), (QList<int>{45, 120}));
    EXPECT_TRUE(NVFocusPresets::minutes(QList<int>{0, -15}).isEmpty());

    const QList<int> allowed{15, 25, 45};
    // A link counts only if its whole value is a number in the allowed list, so a trailing newline
    // (%0A) spoils it. Of a repeated key, the first value is read.
    const struct {
        const char* url;
        std::optional<int> expected;
    } cases[] = {
        {"norvale://deep-focus?minutes=25", 25},
        {"norvale://deep-focus?minutes=+25", 25},
        {"norvale://deep-focus?minutes=30", std::nullopt},
        {"norvale://deep-focus?minutes=abc", std::nullopt},
        {"norvale://deep-focus?minutes=25.0", std::nullopt},
        {"norvale://deep-focus?minutes=25%0A", std::nullopt},
        {"norvale://deep-focus?minutes=99999999999", std::nullopt},
        {"norvale://deep-focus?minutes=45&minutes=15", 45},
        {"norvale://deep-focus", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVFocusPresets::minutes(QUrl(QString::fromUtf8(c.url)), allowed), c.expected) << c.url;
}
