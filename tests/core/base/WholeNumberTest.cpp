/*
 * Checks that WholeNumber::parse accepts an optional sign and ASCII digits within 64 bits, and
 * gives nullopt for the rest instead of trimming, rounding or clamping.
 */
#include "core/base/WholeNumber.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

TEST(WholeNumberTest, ReadsOnlyASignAndASCIIDigitsThatFitIn64Bits)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    // The two limits stand beside their neighbours one step outside. 18446744073709551616 is 2^64,
    // which would wrap round to 0 in 64-bit arithmetic without an overflow check.
    const struct {
        const char* text;
        std::optional<qint64> value;
    } cases[] = {
        {"5", 5}, {"+5", 5}, {"-5", -5}, {"-0", 0}, {"007", 7},
        {"9223372036854775807", kMax}, {"-9223372036854775808", kMin},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775809", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"+-5", std::nullopt}, {"--5", std::nullopt},
        {" 5", std::nullopt}, {"5 ", std::nullopt}, {"5\n", std::nullopt}, {"\t5", std::nullopt},
        {"1.5", std::nullopt}, {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"1,000", std::nullopt},
        // Digits of other scripts, full-width ones included, are not ASCII digits.
        {"\u0663", std::nullopt}, {"-\u0663", std::nullopt}, {"\uFF15", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeNumber::parse(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(WholeNumberTest, ReadsOnlyTheViewItIsGiven)
{
    const QString line = QStringLiteral("12 34");
    // A view has no terminator at its end, so a parser that looked past its length would meet the
    // blank and the 34.
    EXPECT_EQ(WholeNumber::parse(QStringView(line).first(2)), 12);
    EXPECT_EQ(WholeNumber::parse(QStringView(line).sliced(3)), 34);
}
