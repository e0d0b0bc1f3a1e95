#include "core/setup/NVAppPack.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
QStringList names(const QList<NVAppChip>& chips)
{
    QStringList out;
    for (const NVAppChip& c : chips)
        out << c.category + u':' + c.apps.join(u',');
    return out;
}
} // namespace

TEST(NVAppPackTest, ChipsFollowTheCountryListsOrder)
{
    struct Case {
        std::optional<QString> country;
        QStringList categories;
        QStringList expected;
    };
    const QList<Case> cases{
        {QStringLiteral("in"), {QStringLiteral("gaming"), QStringLiteral("social")},
         {QStringLiteral("social:Facebook,Snapchat,ShareChat"), QStringLiteral("gaming:Roblox,Ludo King")}},
        {std::nullopt, {QStringLiteral("betting")}, {}},
        {QStringLiteral("FR"), {QStringLiteral("betting")}, {}},
        {QStringLiteral("FR"), {QStringLiteral("movies")}, {QStringLiteral("movies:Netflix")}},
        {std::nullopt, {QStringLiteral("movies"), QStringLiteral("Social")}, {QStringLiteral("movies:Netflix")}},
        {QStringLiteral("US"),
         {QStringLiteral("betting"), QStringLiteral("gaming"), QStringLiteral("movies"), QStringLiteral("social")},
         {QStringLiteral("social:Facebook,Snapchat,Reddit"), QStringLiteral("movies:Netflix,Hulu"),
          QStringLiteral("gaming:Roblox,Twitch"), QStringLiteral("betting:DraftKings,FanDuel")}},
        {QStringLiteral("gb"), {QStringLiteral("movies")}, {QStringLiteral("movies:Netflix,Disney+")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(NVAppPack::chips(c.country, c.categories)), c.expected)
            << qPrintable(c.country.value_or(QStringLiteral("-")) + u' ' + c.categories.join(u','));
}
