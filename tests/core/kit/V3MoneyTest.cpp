/*
 * Checks how an amount in minor units becomes a price text. The currency's own digit count places
 * the decimal point, while the group's decimals affect how many digits are shown or rule the
 * formatted form out. Amounts that cannot be formatted fall to a plain form, the symbol followed
 * by the raw number. The tax wording comes from the loaded catalog, so only that test needs an
 * L10nFixture.
 */
#include "core/kit/V3Money.h"

#include "core/l10n/L10nFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace nv {
namespace {

V3Group g(const char* currency, qint64 decimals, const char* symbol)
{
    return V3Group{QString(), QString::fromUtf8(currency), decimals, QString::fromUtf8(symbol), std::nullopt};
}

TEST(V3MoneyTest, WritesAmountsInEveryDigitCount)
{
    // The lowest value has no positive counterpart in qint64: its size, 9223372036854775808, is
    // one more than kMax, so simply negating it would overflow.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // INR with decimals 0 still counts paise: 123456 is divided by 100 and shows 1,234.56, while
    // 123400 drops its empty fraction. KWD divides by 1000, so 12345 is 12.345 even though the
    // group asks for 2 digits. JPY with decimals 2 asks for more digits than the currency has and
    // takes the plain form, where the minus follows the symbol, as in X-500.
    const struct {
        qint64 amount;
        V3Group group;
        const char* expected;
    } cases[] = {
        // Rupees: Indian grouping; whole rupees without paise, paise never dropped.
        {123456, g("INR", 0, "₹"), "₹1,234.56"},
        {123400, g("INR", 0, "₹"), "₹1,234"},
        {12345600, g("INR", 0, "₹"), "₹1,23,456"},
        {12345678900, g("inr", 0, "₹"), "₹12,34,56,789"},
        // Dollars: two digits, the minus before the symbol.
        {5, g("USD", 2, "$"), "$0.05"},
        {-12345, g("USD", 2, "$"), "-$123.45"},
        {0, g("USD", 2, "$"), "$0.00"},
        {0, g("USD", 0, "$"), "$0"},
        {123400, g("USD", 2, "$"), "$1,234.00"},
        // Three digits: all three unless the last is zero.
        {12345, g("KWD", 2, "KD"), "KD 12.345"},
        {12340, g("KWD", 2, "KD"), "KD 12.34"},
        // No digits.
        {1234567, g("JPY", 0, "¥"), "¥1,234,567"},
        // A symbol ending in a letter gets one space, even a single letter.
        {10000, g("ZAR", 2, "R"), "R 100.00"},
        {-10000, g("SEK", 2, "kr"), "-kr 100.00"},
        {10000, g("RUB", 2, "₽"), "₽100.00"},
        // The plain form: unknown codes, impossible digit counts, no symbol.
        {-500, g("XYZ", 2, "X"), "X-500"},
        {1234, g("BIF", 0, "FBu"), "FBu1234"}, // known to ISO, not to these screens
        {1234, g("JPY", 2, "¥"), "¥1234"},
        {1234, g("USD", -1, "$"), "$1234"},
        {1234, g("USD", 2, ""), "1234"},
        // The ends of the range, the most negative one without overflow.
        {kMax, g("USD", 2, "$"), "$92,233,720,368,547,758.07"},
        {kMin, g("USD", 2, "$"), "-$92,233,720,368,547,758.08"},
        {kMin, g("JPY", 0, "¥"), "-¥9,223,372,036,854,775,808"},
        {kMin, g("XYZ", 0, "X"), "X-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(V3Money::text(c.amount, c.group, QStringLiteral("en")), QString::fromUtf8(c.expected))
            << c.amount << " " << c.group.currency.toStdString();
}

TEST(V3MoneyTest, TheTableHoldsItsFiftyOneCurrenciesWithTheirMinorUnits)
{
    // Each comparison adds 1 or 0, so the three counts must sum to the 51 listed codes: 3 + 5 +
    // 43. A code missing from the table stops the test before its empty result is read.
    int three = 0, none = 0, two = 0;
    for (const char* code : {"KWD", "BHD", "OMR", "JPY", "KRW", "VND", "CLP", "ISK", "INR", "USD", "EUR", "GBP",
                             "CAD", "AUD", "NZD", "SGD", "AED", "PHP", "IDR", "THB", "PKR", "MYR", "HKD", "CHF",
                             "SEK", "NOK", "DKK", "PLN", "CZK", "HUF", "RON", "ZAR", "BRL", "MXN", "TRY", "SAR",
                             "QAR", "EGP", "NGN", "KES", "BDT", "LKR", "NPR", "CNY", "TWD", "ILS", "COP", "ARS",
                             "PEN", "UAH", "RUB"}) {
        const auto digits = V3Money::isoDigits(QString::fromLatin1(code));
        ASSERT_TRUE(digits) << code;
        three += *digits == 3;
        none += *digits == 0;
        two += *digits == 2;
    }
    EXPECT_EQ(std::tuple(three, none, two), std::tuple(3, 5, 43));
    EXPECT_EQ(V3Money::isoDigits(QStringLiteral("kwd")), 3);
    // JOD has three minor digits in ISO 4217 but is not in the table, so the answer is empty
    // rather than a guessed 2.
    EXPECT_FALSE(V3Money::isoDigits(QStringLiteral("JOD")));
}

TEST(V3MoneyTest, PlusTaxWrapsTheAmountAndFallsBackToTheAmountWithoutItsWording)
{
    const V3Group usd = g("USD", 2, "$");
    {
        test::L10nFixture fixture;
        fixture.main(R"({"price.plusTax":{"localizations":{
                           "en":{"stringUnit":{"state":"translated","value":"%1$@ + tax"}},
                           "hi":{"stringUnit":{"state":"translated","value":"%1$@ + कर"}}}}})")
            .load();
        EXPECT_EQ(V3Money::text(1999, usd, QStringLiteral("en"), true), QStringLiteral("$19.99 + tax"));
        // The wording is found by base and without regard to case, so "HI-in" reads the Hindi
        // text; "fr" has none and takes the English one.
        EXPECT_EQ(V3Money::text(1999, usd, QStringLiteral("HI-in"), true), QStringLiteral("$19.99 + कर"));
        EXPECT_EQ(V3Money::text(1999, usd, QStringLiteral("fr"), true), QStringLiteral("$19.99 + tax"));
        // The plain form never takes the wording.
        EXPECT_EQ(V3Money::text(1999, g("XYZ", 2, "X"), QStringLiteral("en"), true), QStringLiteral("X1999"));
    }
    // This catalog loads but lacks the wording's key. The amount must then stand alone, without
    // the bare key showing in the price.
    test::L10nFixture fixture;
    fixture.main(R"({"other.key":{"localizations":{"en":{"stringUnit":{"state":"translated","value":"x"}}}}})").load();
    EXPECT_EQ(V3Money::text(1999, usd, QStringLiteral("en"), true), QStringLiteral("$19.99"));
}

} // namespace
} // namespace nv
