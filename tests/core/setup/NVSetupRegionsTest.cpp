// The region list and location replies, read leniently and bounded.
#include "core/setup/NVSetupLocation.h"
#include "core/setup/NVSetupRegions.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

namespace {
QJsonObject region(const QString& code, const QString& name)
{
    return {{"code", code}, {"name", name}};
}
} // namespace

TEST(NVSetupRegionsTest, KeepsTheCountrysUsableEntriesSortedByName)
{
    // One entry for each rule: codes are upper-cased and names trimmed, and the first of two equal
    // codes wins. Another country's region, an overlong code, a blank, overlong or missing name
    // and a non-object are each skipped without spoiling the list.
    QJsonArray list{region("in-mh", " Maharashtra\n"), region("IN-GA", "Goa"), region("IN-GA", "Goa again"),
                    region("US-CA", "California"), region("IN-TOOLONG", "Long code"), region("IN-KL", "   "),
                    region("IN-KA", QString(81, u'k')), QJsonValue("not an object"), QJsonObject{{"code", "IN-DL"}}};
    const auto read = NVSetupRegions::fromJson({{"ok", true}, {"country", " in "}, {"regions", list}}, "IN");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->country, "IN");
    EXPECT_EQ(read->regions, (QList<NVSetupRegion>{{"IN-GA", "Goa"}, {"IN-MH", "Maharashtra"}}));

    // The name's limit is 80 characters, however many UTF-16 units they take.
    const QString eighty = QString::fromUtf8("\U0001D4D0").repeated(80); // 160 units
    // This reply has no ok field and is still read. The second name has 81 characters and is
    // dropped, not cut.
    const auto wide = NVSetupRegions::fromJson(
        {{"regions", QJsonArray{region("IN-UP", eighty), region("IN-BR", eighty + QString::fromUtf8("\U0001D4D0"))}}}, "IN");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->regions, (QList<NVSetupRegion>{NVSetupRegion{"IN-UP", eighty}}));

    // Only the first 100 entries count.
    QJsonArray many;
    // The number is padded to three digits, so the codes are distinct and no entry is lost as a
    // duplicate.
    for (int i = 0; i < 150; ++i)
        many.append(region(QStringLiteral("US-%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("R%1").arg(i)));
    EXPECT_EQ(NVSetupRegions::fromJson({{"regions", many}}, "US")->regions.size(), 100);
    // A reply without a usable country is the asked one's; an empty list is a list.
    EXPECT_EQ(NVSetupRegions::fromJson({{"country", "ZZ"}, {"regions", QJsonArray{}}}, "GB"),
              (NVSetupRegions{"GB", {}}));
}

TEST(NVSetupRegionsTest, RefusesRefusedMalformedOrOtherCountryReplies)
{
    const QJsonArray list{region("IN-GA", "Goa")};
    EXPECT_FALSE(NVSetupRegions::fromJson({}, "IN"));
    EXPECT_FALSE(NVSetupRegions::fromJson({{"ok", false}, {"regions", list}}, "IN"));
    // Ok may be missing, but if it is there it must be true; the number 0 is refused as well.
    EXPECT_FALSE(NVSetupRegions::fromJson({{"ok", 0}, {"regions", list}}, "IN"));
    EXPECT_FALSE(NVSetupRegions::fromJson({{"regions", "IN-GA"}}, "IN"));
    // A real country other than the asked one refuses the reply, whereas the unusable ZZ above is
    // merely ignored.
    EXPECT_FALSE(NVSetupRegions::fromJson({{"country", "US"}, {"regions", list}}, "IN"));
}

TEST(NVSetupRegionsTest, LocationKeepsOnlyARealCountryAndItsOwnRegion)
{
    using L = NVSetupLocation;
    // Unlike the region list, a location needs ok to be true. Country is trimmed and upper-cased,
    // but region is only upper-cased, so " IN-MH" with its leading space is dropped below.
    EXPECT_EQ(L::fromJson({{"ok", true}, {"country", " in"}, {"region", "in-mh"}}), (L{"IN", "IN-MH"}));
    // Without a real country the region goes too, and the result is an empty location, not a
    // refusal.
    EXPECT_EQ(L::fromJson({{"ok", true}, {"country", "ZZ"}, {"region", "ZZ-1"}}), (L{}));
    EXPECT_EQ(L::fromJson({{"ok", true}, {"country", "IN"}, {"region", "US-CA"}}), (L{"IN", {}}));
    EXPECT_EQ(L::fromJson({{"ok", true}, {"country", "IN"}, {"region", " IN-MH"}}), (L{"IN", {}}));
    EXPECT_FALSE(L::fromJson({{"country", "IN"}}));
    EXPECT_FALSE(L::fromJson({{"ok", "yes"}, {"country", "IN"}}));
}
