/*
 * Checks that country codes are accepted only in their exact two-letter upper-case form and that
 * the full list passes the same check.
 */
#include "core/setup/NVSetupCountries.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVSetupCountriesTest, RealCountriesOnly)
{
    for (const char* yes : {"IN", "US", "DE", "XK", "QA"})
        EXPECT_TRUE(NVSetupCountries::isCountry(QString::fromLatin1(yes))) << yes;
    // EU and UK are reserved and codes such as ZZ or QM are user-assigned in ISO 3166, yet XK
    // above is accepted.
    for (const char* no : {"in", "IND", "I", "EU", "UK", "ZZ", "XA", "QM", "QZ", "AA", "1A", ""})
        EXPECT_FALSE(NVSetupCountries::isCountry(QString::fromLatin1(no))) << no;
    const auto& all = NVSetupCountries::all();
    EXPECT_GT(all.size(), 200);
    for (const auto& c : all)
        EXPECT_TRUE(NVSetupCountries::isCountry(c.code)) << qPrintable(c.code);
    EXPECT_EQ(NVSetupCountries::englishName(QStringLiteral("DE")), u"Germany");
}
