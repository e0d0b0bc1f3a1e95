/*
 * Checks that TextShape::fits compares a whole text with a shape in which 9 stands for an ASCII
 * digit and the other characters used here for themselves, case included.
 */
#include "core/base/TextShape.h"

#include <QString>

#include <gtest/gtest.h>

using namespace nv;

TEST(TextShapeTest, FitsOnlyTheWholeShapeWithASCIIDigits)
{
    const struct {
        const char* text;
        const char* shape;
        bool fits;
    } cases[] = {
        {"2026-12-19", "9999-99-99", true}, {"0000-00-00", "9999-99-99", true},
        {"2026-13-45", "9999-99-99", true}, // the shape only; whether the day exists is the date's question
        {"2026-12-1", "9999-99-99", false}, {"2026-12-190", "9999-99-99", false},
        {"2026-12-19\n", "9999-99-99", false}, {" 2026-12-19", "9999-99-99", false},
        {"2026/12/19", "9999-99-99", false}, {"2026-1a-19", "9999-99-99", false},
        {"\u0662026-12-19", "9999-99-99", false}, {"\uFF12026-12-19", "9999-99-99", false},
        {"2026-W07", "9999-W99", true}, {"2026-w07", "9999-W99", false}, {"2026-W7", "9999-W99", false},
        {"", "", true}, {"", "9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextShape::fits(QString::fromUtf8(c.text), QLatin1String(c.shape)), c.fits) << c.text;
}
