/*
 * Pins how a price list is read from JSON and how item names, word lists and country codes become
 * numbers and text. The pricing tests pass JSON text through read() into PricingInfo::fromJson and
 * compare the fields of the record that comes back. The inputs mix numbers, numeric strings and
 * wrong types, so the expectations fix which entries are dropped, which are converted and which
 * defaults fill the gaps. The tests share no state and can run in any order.
 */
#include "core/money/MoneyWords.h"
#include "core/money/PricingInfo.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Text that is not a JSON object becomes an empty object here, so fromJson sees no keys rather
// than a nullopt.
std::optional<PricingInfo> read(const char* json)
{
    return PricingInfo::fromJson(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST(PricingInfoTest, DefaultsAndRules)
{
    const auto p = read(R"({"pricing": {"rate_version": "r7"}})");
    ASSERT_TRUE(p);
    // The fields may sit under "pricing" or at the top level, and both forms must give equal
    // records.
    EXPECT_EQ(p, read(R"({"rate_version": "r7"})"));
    EXPECT_EQ(p->groupID, u"india");
    EXPECT_EQ(p->currency, MoneyCurrency());
    EXPECT_TRUE(p->sold);
    EXPECT_EQ(p->noticeSeconds, 5);
    EXPECT_EQ(p->passMaxPerDay, 3);
    EXPECT_EQ(p->bannerWindowDays, 7);
    EXPECT_FALSE(p->spendTargets);
    // Without a rate_version there is no price list, whatever else is present.
    EXPECT_FALSE(read(R"({"sold": true})"));
    EXPECT_FALSE(PricingInfo::fromJson(std::nullopt));
    // A "pricing" that is not an object is passed over and the top level is read in its place.
    EXPECT_EQ(read(R"({"pricing": "x", "rate_version": "r1"})")->rateVersion, u"r1");

    // Five seconds is the floor: 3 gives 5, 6 stays 6, and the string "12" reads as a number.
    EXPECT_EQ(read(R"({"rate_version": 1, "rules": {"notice_seconds": 3}})")->noticeSeconds, 5);
    EXPECT_EQ(read(R"({"rate_version": 1, "rules": {"notice_seconds": 6}})")->noticeSeconds, 6);
    EXPECT_EQ(read(R"({"rate_version": 1, "rules": {"notice_seconds": "12"}})")->noticeSeconds, 12);
    EXPECT_FALSE(read(R"({"rate_version": 1, "rules": "x"})")->spendTargets);
    // An empty list is kept apart from an absent one: it is set and names nothing.
    EXPECT_EQ(read(R"({"rate_version": 1, "rules": {"spend_targets": []}})")->spendTargets, QStringList());
    // The number 7 turns into text, while the empty string and null are dropped.
    EXPECT_EQ(read(R"({"rate_version": 1, "rules": {"spend_targets": ["yt", 7, "", null]}})")->spendTargets,
              (QStringList{QStringLiteral("yt"), QStringLiteral("7")}));
    EXPECT_FALSE(read(R"({"rate_version": 1, "sold": "no"})")->sold);
    EXPECT_EQ(read(R"({"rate_version": 1, "disclosures": ["A", {"text": "B"}, {"title": "C"}, 5]})")->disclosures,
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("5")}));
}

TEST(PricingInfoTest, ItemsAndAccessors)
{
    const auto p = read(R"({"rate_version": "r", "items": [
        {"item": "minutes.15", "amount_minor": 500}, {"item": "pass.30", "amount_minor": "900"},
        {"item": "topup.500", "amount_minor": 50000}, {"item": "minutes.15"}, {"amount_minor": 5}, "x",
        {"item": "minutes.30", "kind": "minutes", "minutes": 20, "amount_minor": 1},
        {"item": "break", "amount_minor": 2000}, {"item": "topup.100", "amount_minor": 100},
        {"item": "minutes.5", "amount_minor": 10, "ladder_minor": [100, "200", " 300 ", "x", 2.9]},
        {"item": "break.2", "amount_minor": 1}]})");
    // Eleven entries go in and three drop out: the one without an amount, the one without an item
    // and the bare string. The indexes below count the kept ones.
    ASSERT_EQ(p->items.size(), 8);
    EXPECT_EQ(p->items[0].kind, u"minutes");
    EXPECT_EQ(p->items[0].minutes, 15);
    EXPECT_EQ(p->items[1].minutes, 30);
    EXPECT_EQ(p->items[1].amountMinor, 900);
    EXPECT_EQ(p->items[2].minutes, 0);
    // The explicit minutes of 20 win over the 30 in the item's name.
    EXPECT_EQ(p->items[3].minutes, 20);
    EXPECT_EQ(p->items[4].kind, u"break");
    // " 300 " is trimmed, "x" is dropped and 2.9 is cut to 2.
    EXPECT_EQ(p->items[6].ladderMinor, (QList<qint64>{100, 200, 300, 2}));

    QStringList topups;
    for (const auto& i : p->topups())
        topups << i.item;
    EXPECT_EQ(topups, (QStringList{QStringLiteral("topup.100"), QStringLiteral("topup.500")}));
    QList<qint64> minutes;
    for (const auto& i : p->minutes())
        minutes << i.minutes;
    // Sorted by minutes, not by price: the 20-minute item costs 1, the least of the three, and
    // still comes last.
    EXPECT_EQ(minutes, (QList<qint64>{5, 15, 20}));
    EXPECT_EQ(p->breakItem()->item, u"break");
}

TEST(PricingInfoTest, MoneyWords)
{
    EXPECT_EQ(MoneyWords::minutes(QStringLiteral("minutes.15")), 15);
    EXPECT_EQ(MoneyWords::minutes(QStringLiteral("break")), 0);
    // The number has to end the name, so the trailing ".x" gives 0.
    EXPECT_EQ(MoneyWords::minutes(QStringLiteral("pass.30.x")), 0);
    EXPECT_EQ(MoneyWords::minutes(std::nullopt), 0);
    EXPECT_EQ(MoneyWords::list({}, QStringLiteral("en")), u"");
    EXPECT_EQ(MoneyWords::list({QStringLiteral("YouTube"), QStringLiteral("Instagram")}, QStringLiteral("en")),
              u"YouTube and Instagram");
    EXPECT_EQ(MoneyWords::list({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("hi")),
              u"A, B और C");
    EXPECT_EQ(MoneyWords::country(QStringLiteral("IN"), QStringLiteral("en")), u"India");
    EXPECT_EQ(MoneyWords::country(QStringLiteral("DE"), QStringLiteral("de")), u"Deutschland");
    EXPECT_EQ(MoneyWords::country(QString(), QStringLiteral("en")), u"");
    EXPECT_EQ(MoneyWords::country(QStringLiteral("QX"), QStringLiteral("en")), u"QX");
}
