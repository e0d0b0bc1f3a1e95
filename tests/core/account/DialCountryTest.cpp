/*
 * Checks the turning of typed phone numbers into E.164 form and the country table behind it. A
 * number with a plus sign or a leading 00 carries its own country; any other takes the dialling
 * code of the region passed in. The second test covers the table itself, the choice of a starting
 * region and the order by language.
 */
#include "core/account/DialCountry.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace nv;

TEST(DialCountryTest, NormalisesToE164)
{
    const QString london = QStringLiteral("+442079460958");
    struct Case {
        const char* raw;
        const char* region;
        std::optional<QString> want;
    };
    // The GB rows lose their leading 0 before +44 is added, and so does FR, but IT keeps it: 06
    // 1234 5678 becomes +390612345678. Region codes must be in capitals, letters and slashes spoil
    // a number, and the digits after the plus must number 8 to 15.
    const Case cases[] = {
        {"+44 20 7946 0958", "IN", london},
        {"+44 20 7946 0958", "", london},
        {"0044 (20) 7946-0958", "FR", london},
        {"020 7946 0958", "GB", london},
        {"  020 7946 0958 \n", "GB", london},
        {"00020 7946 0958", "GB", std::nullopt},
        {"06 1234 5678", "IT", QStringLiteral("+390612345678")},
        {"06 12 34 56 78", "FR", QStringLiteral("+33612345678")},
        {"06 12 34 56 78", "fr", std::nullopt},
        {"020 7946 0958 ext 2", "GB", std::nullopt},
        {"020/7946/0958", "GB", std::nullopt},
        {"+1 555", "US", std::nullopt},
        {"+1234567890123456", "US", std::nullopt},
        {"+12345678", "US", QStringLiteral("+12345678")},
        {"+123456789012345", "US", QStringLiteral("+123456789012345")},
        {"()", "GB", std::nullopt},
        {"", "GB", std::nullopt},
        {"98765 43210", "IN", QStringLiteral("+919876543210")},
        {"०९८७६५४३२१० 98765 43210", "IN", QStringLiteral("+919876543210")}, // other digits pass, then drop
        {"98765 43210", "ZZ", std::nullopt},
    };
    // The raw text goes through UTF-8 because one row has Devanagari digits, which Latin-1 would
    // garble.
    for (const Case& c : cases)
        EXPECT_EQ(DialCountry::e164(QString::fromUtf8(c.raw), QString::fromLatin1(c.region)), c.want) << c.raw << " " << c.region;
}

TEST(DialCountryTest, TableAndStartRegion)
{
    const auto& all = DialCountry::all();
    EXPECT_EQ(all.size(), 243);
    QSet<QString> regions;
    for (const DialCountry& c : all)
        regions.insert(c.region);
    // As many distinct regions as rows means that no region is listed twice. Dialling codes may
    // repeat, as with the 1 that Canada shares.
    EXPECT_EQ(regions.size(), 243);
    EXPECT_TRUE(all.contains((DialCountry{QStringLiteral("XK"), QStringLiteral("383")})));
    EXPECT_TRUE(all.contains((DialCountry{QStringLiteral("CA"), QStringLiteral("1")})));

    EXPECT_EQ(DialCountry::macRegion(QStringLiteral("DE")), u"DE");
    // An unknown or empty region falls back to IN.
    EXPECT_EQ(DialCountry::macRegion(QStringLiteral("ZZ")), u"IN");
    EXPECT_EQ(DialCountry::macRegion(QString()), u"IN");

    // Ordered by the names of the locale, not by the packed table.
    const auto en = DialCountry::sorted(QStringLiteral("en"));
    const auto de = DialCountry::sorted(QStringLiteral("de"));
    EXPECT_EQ(en.first().region, u"AF"); // Afghanistan
    const auto pos = [](const QList<DialCountry>& rows, const char* region) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].region == QLatin1String(region))
                return i;
        }
        return qsizetype(-1);
    };
    // Germany: "Germany" after France in English, "Deutschland" before it in German.
    EXPECT_GT(pos(en, "DE"), pos(en, "FR"));
    EXPECT_LT(pos(de, "DE"), pos(de, "FR"));
    // Lists compare element by element, so the same countries in another order count as different.
    EXPECT_NE(en, de);
}
