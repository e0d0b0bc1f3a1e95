/*
 * Checks how amounts in minor units are written as text and how a currency description is read
 * from JSON. MoneyFormat does the writing and refuses with nullopt whatever it can't write
 * exactly. MoneyCurrency fills in missing members from a fallback or from defaults, and its own
 * text() still gives a result for a code the table does not know.
 */
#include "core/money/MoneyCurrency.h"
#include "core/money/MoneyFormat.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(MoneyFormatTest, WritesAmountsWithoutRounding)
{
    struct Case {
        qint64 minor;
        const char* code;
        qint64 decimals;
        QString symbol;
        std::optional<QString> want;
    };
    // The decimals are a minimum, not a limit: 1255 with 1 is still "$12.55", while 12345600 with
    // 0 drops its zeros. The code sets how many minor digits there are, so 150000 is 150,000 in
    // JPY and 1234567 is 1,234.567 in KWD. A symbol made of letters gets a space after it, and the
    // minus goes before the symbol. Amounts beyond 9007199254740991 either way give nullopt, as do
    // unknown or lower-case codes and decimals outside the currency's range.
    const Case cases[] = {
        {12345678, "INR", 0, QStringLiteral("₹"), QStringLiteral("₹1,23,456.78")},
        {12345600, "INR", 0, QStringLiteral("₹"), QStringLiteral("₹1,23,456")},
        {12345600, "INR", 2, QStringLiteral("₹"), QStringLiteral("₹1,23,456.00")},
        {-5000, "USD", 2, QStringLiteral("$"), QStringLiteral("-$50.00")},
        {1250, "USD", 1, QStringLiteral("$"), QStringLiteral("$12.5")},
        {1255, "USD", 1, QStringLiteral("$"), QStringLiteral("$12.55")},
        {5, "USD", 2, QStringLiteral("$"), QStringLiteral("$0.05")},
        {0, "INR", 0, QStringLiteral("₹"), QStringLiteral("₹0")},
        {1250, "AED", 2, QStringLiteral("AED"), QStringLiteral("AED 12.50")},
        {-1250, "AED", 2, QStringLiteral("AED"), QStringLiteral("-AED 12.50")},
        {1250, "NZD", 2, QStringLiteral("NZ$"), QStringLiteral("NZ$12.50")},
        {1250, "USD", 2, QString(), QStringLiteral("12.50")},
        {150000, "JPY", 0, QStringLiteral("JPY"), QStringLiteral("JPY 150,000")},
        {1234567, "KWD", 3, QStringLiteral("KWD"), QStringLiteral("KWD 1,234.567")},
        {100, "inr", 0, QStringLiteral("₹"), std::nullopt},
        {100, "XYZ", 2, QStringLiteral("X"), std::nullopt},
        {100, "USD", 3, QStringLiteral("$"), std::nullopt},
        {100, "USD", -1, QStringLiteral("$"), std::nullopt},
        {9007199254740992, "USD", 2, QStringLiteral("$"), std::nullopt},
        {std::numeric_limits<qint64>::min(), "USD", 2, QStringLiteral("$"), std::nullopt},
        {9007199254740991, "USD", 2, QStringLiteral("$"), QStringLiteral("$90,071,992,547,409.91")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneyFormat::text(c.minor, QString::fromLatin1(c.code), c.decimals, c.symbol), c.want) << c.minor << c.code;
}

TEST(MoneyFormatTest, GroupsDigits)
{
    // With true the last three digits form a group and the rest go in pairs; with false every
    // group has three. Up to five digits both give the same.
    EXPECT_EQ(MoneyFormat::groupDigits(QStringLiteral("999"), true), u"999");
    EXPECT_EQ(MoneyFormat::groupDigits(QStringLiteral("1234"), true), u"1,234");
    EXPECT_EQ(MoneyFormat::groupDigits(QStringLiteral("123456"), false), u"123,456");
    EXPECT_EQ(MoneyFormat::groupDigits(QStringLiteral("123456"), true), u"1,23,456");
    EXPECT_EQ(MoneyFormat::groupDigits(QStringLiteral("123456789"), false), u"123,456,789");
    EXPECT_EQ(MoneyFormat::groupDigits(QStringLiteral("123456789"), true), u"12,34,56,789");
}

TEST(MoneyFormatTest, DollarPairIsEnglish)
{
    // The first amount is in cents; the second is already formatted text and is put in as it is.
    EXPECT_EQ(MoneyFormat::usdPair(1250, QStringLiteral("₹1,050")), u"US$12.50 (about ₹1,050)");
}

TEST(MoneyCurrencyTest, ReadsWithDefaultsAndFallback)
{
    const auto from = [](const QJsonObject& o, std::optional<MoneyCurrency> fallback = std::nullopt) {
        return MoneyCurrency::from(o, fallback);
    };
    EXPECT_EQ(MoneyCurrency::from(std::nullopt), (MoneyCurrency{QStringLiteral("INR"), 0, QStringLiteral("₹")}));
    EXPECT_EQ(from({{"currency", "USD"}}), (MoneyCurrency{QStringLiteral("USD"), 2, QStringLiteral("$")}));
    EXPECT_EQ(from({{"currency", "JPY"}}), (MoneyCurrency{QStringLiteral("JPY"), 0, QStringLiteral("JPY")}));
    // Three decimals for KWD have to be asked for; without the member it gets 2.
    EXPECT_EQ(from({{"currency", "KWD"}}).decimals, 2);
    EXPECT_EQ(from({{"currency", "KWD"}, {"decimals", 3}}).decimals, 3);
    // For USD a value that is too large ends at 2 and a negative one at 0, while a fraction is cut
    // off, so 1.9 gives 1.
    EXPECT_EQ(from({{"currency", "USD"}, {"decimals", 5}}).decimals, 2);
    EXPECT_EQ(from({{"currency", "USD"}, {"decimals", -1}}).decimals, 0);
    EXPECT_EQ(from({{"currency", "USD"}, {"decimals", "2"}}).decimals, 2);
    EXPECT_EQ(from({{"currency", "USD"}, {"decimals", 1.9}}).decimals, 1);
    EXPECT_EQ(from({{"currency", "USD"}, {"decimals", 1e300}}).decimals, 2);
    const MoneyCurrency usd{QStringLiteral("USD"), 0, QStringLiteral("US$")};
    EXPECT_EQ(from({}, usd), usd);
    // A named currency brings its own decimals and symbol. Taking them from the fallback would put
    // "US$" in front of euros.
    EXPECT_EQ(from({{"currency", "EUR"}}, usd), (MoneyCurrency{QStringLiteral("EUR"), 2, QStringLiteral("€")}));
    // Empty texts count as missing members.
    EXPECT_EQ(from({{"currency", ""}, {"symbol", ""}}), (MoneyCurrency{QStringLiteral("INR"), 0, QStringLiteral("₹")}));
    EXPECT_EQ(from({{"currency", 840}}).code, u"840");
    // Unknown to the table: the symbol and the minor units, no decimal point.
    EXPECT_EQ((MoneyCurrency{QStringLiteral("XYZ"), 2, QStringLiteral("X")}).text(1250), u"X1250");
}
