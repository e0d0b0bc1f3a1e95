// The words of what a break costs: the ladder against the wallet, the stake
// card, the notice before a break is paid, and the per-device rules.
#include "core/focus/DeepStakeModel.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;
using Arg = QuobiStrings::Arg;

namespace {

// Expected texts below are looked up in these same words, so the tests pin which key and arguments
// a model picks, not the wording itself.
const V3Words kStakeW{QStringLiteral("en")};

// Builds a pricing with a single item, the break. The caller gives only what varies, and breakItem
// is taken by value because two keys are added to it here.
V3Pricing stakePricing(QJsonObject breakItem, QJsonObject extra = {})
{
    // With two decimals, an amount of 10000 minor units is 100 rupees. The rules' 120, 10 and 30
    // come back as arguments in the texts checked below.
    QJsonObject o{{"rate_version", "t"},
                  {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}, {"decimals", 2}}},
                  {"checkout", "razorpay"},
                  {"rules", QJsonObject{{"cancel_start_seconds", 120}, {"slow_mode", "auto"},
                                        {"slow_hold_seconds", 10}, {"slow_wait_minutes", 30}}}};
    breakItem.insert("item", "break");
    breakItem.insert("breakable", true);
    o.insert("items", QJsonArray{breakItem});
    // An extra key replaces the whole top-level value and is not merged: passing "rules" would
    // drop every rule set above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    // The result is dereferenced unchecked, so an object passed in must be one that from()
    // accepts.
    return *V3Pricing::from(o);
}

// An intent to buy a break at 10000 minor units. As with the pricing, extra replaces whole
// top-level keys, so a "price" given there would win.
V3Intent intent(QJsonObject extra)
{
    QJsonObject o{{"intent_id", "in_1"}, {"item", "break"}, {"price", QJsonObject{{"minor", 10000}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return *V3Intent::from(o);
}

} // namespace

TEST(DeepStakeModelTest, LadderAgainstTheWallet)
{
    // The wallet of 15000 lies between the first two steps: 10000 fits in it and is shown as
    // money(), 20000 does not and is shown as exact().
    const V3Pricing p = stakePricing({{"amount_minor", 10000}, {"ladder_minor", QJsonArray{10000, 20000, 40000}},
                                 {"breaks_today", 2}});
    const auto ladder = DeepCopy::ladder(p, kStakeW, 15000);
    ASSERT_TRUE(ladder);
    // The first step from the wallet, the second at the checkout.
    EXPECT_EQ(ladder->ladder, kStakeW.t("deep.ladder", {Arg::text(p.money(10000, "en")),
                                                   Arg::text(p.exact(20000, p.item("break"), "en"))}));
    EXPECT_EQ(ladder->now, kStakeW.t("deep.ladderNow", {Arg::number(2), Arg::text(p.money(10000, "en"))}));

    // Without ladder_minor there is one flat price. No wallet is known, so it takes the checkout
    // form, and zero breaks today leave out the "now" line.
    const V3Pricing flat = stakePricing({{"amount_minor", 5000}, {"breaks_today", 0}});
    EXPECT_EQ(DeepCopy::ladder(flat, kStakeW, std::nullopt)->ladder,
              kStakeW.t("deep.ladderFlat", {Arg::text(flat.exact(5000, flat.item("break"), "en"))}));
    EXPECT_FALSE(DeepCopy::ladder(flat, kStakeW, std::nullopt)->now);
}

TEST(DeepStakeModelTest, StakeCardAndRules)
{
    // One break already today adds the "now" line between the price and the exit line, which makes
    // three; the sold case in the next test has no breaks_today and gets two.
    const V3Pricing p = stakePricing({{"amount_minor", 10000}, {"breaks_today", 1}});
    const DeepStakeModel stake(p, kStakeW, 50000, true);
    EXPECT_TRUE(stake.breakable);
    EXPECT_EQ(stake.lines.size(), 3);
    EXPECT_EQ(stake.lines[1], stake.nowLine);
    EXPECT_EQ(stake.lines.last(), kStakeW.t("deep.r.computerExit"));
    EXPECT_EQ(stake.cancelInfo, kStakeW.t("deep.cancelInfo", {Arg::number(120)}));

    // A rate_version alone is enough to parse. With no break item and no rules, nothing is
    // breakable and there is no cancel text.
    const V3Pricing noBreak = *V3Pricing::from(QJsonObject{{"rate_version", "t"}});
    const DeepStakeModel none(noBreak, kStakeW, std::nullopt, true);
    EXPECT_FALSE(none.breakable);
    EXPECT_FALSE(none.cancelInfo);

    const DeepRulesModel rules(kStakeW, p);
    // An assertion, not an expectation, because the checks below index into the list.
    ASSERT_EQ(rules.devices.size(), 4);
    EXPECT_EQ(rules.devices[2].id, "mac");
    EXPECT_TRUE(rules.devices[2].isMe);
    EXPECT_EQ(rules.devices[2].rows.last(), kStakeW.t("deep.r.slow", {Arg::number(10), Arg::number(30)}));
    EXPECT_EQ(rules.devices[0].rows.last(), kStakeW.t("deep.r.cancel", {Arg::number(120)}));
    // Without a pricing there are no numbers to fill in, so no device shows the 120-second cancel
    // row.
    const DeepRulesModel bare(kStakeW, std::nullopt);
    for (const auto& d : bare.devices)
        EXPECT_FALSE(d.rows.contains(kStakeW.t("deep.r.cancel", {Arg::number(120)}))) << d.id.toStdString();
    EXPECT_EQ(bare.devices[2].rows.size(), 4);
}

// Each case says one true thing about leaving early: a break where one is
// sold, none where it is not, and for a person not signed in that breaks
// come with signing in; never a break beside a line that there is none.
TEST(DeepStakeModelTest, EachCaseSaysOneTrueThingAboutBreaks)
{
    const V3Pricing sold = stakePricing({{"amount_minor", 10000}});
    const V3Pricing notSold = *V3Pricing::from(QJsonObject{{"rate_version", "t"}});
    const QString exit = kStakeW.t("deep.r.computerExit");
    struct Case {
        const char* what;
        // Empty means no prices have come, which differs from a pricing that sells no break.
        std::optional<V3Pricing> pricing;
        // Decides between the last two cases, which both lack a pricing.
        bool signedIn;
        QString title;
        QStringList lines;
    };
    const Case cases[] = {
        {"sold", sold, true, kStakeW.t("deep.stakeTitle"), {DeepCopy::ladder(sold, kStakeW, std::nullopt)->ladder, exit}},
        {"not sold", notSold, true, kStakeW.t("deep.noBreakTitle"), {kStakeW.t("deep.noBreakHere")}},
        {"signed out", std::nullopt, false, kStakeW.t("deep.stakeTitle"), {kStakeW.t("deep.breakSignIn")}},
        {"signed in, prices not come yet", std::nullopt, true, kStakeW.t("deep.noBreakTitle"), {kStakeW.t("deep.noBreakHere")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DeepStakeModel stake(c.pricing, kStakeW, std::nullopt, c.signedIn);
        EXPECT_EQ(stake.title, c.title);
        // The whole list is compared, so a stray extra line fails too.
        EXPECT_EQ(stake.lines, c.lines);
        EXPECT_EQ(stake.callsText, kStakeW.t("deep.r.callsComputer"));
    }
}

TEST(DeepStakeModelTest, BreakNotice)
{
    const V3Pricing p = stakePricing({{"amount_minor", 10000}, {"ladder_minor", QJsonArray{10000, 20000}}, {"step", 1}});
    // Both the end and the zone handed to the model are UTC, so the text reads 14:05 on a machine
    // in any time zone.
    const QDateTime ends(QDate(2026, 3, 5), QTime(14, 5), QTimeZone::utc());
    const auto money = [&](qint64 x) { return p.money(x, "en"); };

    // The balance falls by 200 while the price is 10000, so the expected "500 → 300" can only come
    // from the intent's own figures, not from a subtraction.
    const V3Intent wallet = intent({{"balance", QJsonObject{{"before_minor", 500}, {"after_minor", 300}}}});
    const DeepBreakNoticeModel fromWallet(wallet, p, ends, false, QTimeZone::utc(), kStakeW);
    EXPECT_FALSE(fromWallet.isExact);
    EXPECT_TRUE(fromWallet.spendSub.contains(money(500) + QStringLiteral(" → ") + money(300)));
    EXPECT_EQ(fromWallet.endsText, kStakeW.t("deep.breakEndsText"));
    EXPECT_FALSE(fromWallet.viaLine);
    EXPECT_EQ(fromWallet.yesLocked(3), kStakeW.t("notice.yesSpendReady", {Arg::text(money(10000)), Arg::text("3")}));
    // The step equal to the intent's price shows the intent's own price text.
    EXPECT_EQ(fromWallet.stepText, kStakeW.t("deep.step", {Arg::number(1), Arg::text(money(10000)),
                                                      Arg::text(p.exact(20000, p.item("break"), "en"))}));

    // Paying "exact" moves the notice to the checkout wording. With no balance given, the second
    // amount is money(0), and iphone_keeps_running selects the ending text that carries the time.
    const V3Intent exact = intent({{"pay", "exact"}, {"iphone_keeps_running", true}});
    const DeepBreakNoticeModel atCheckout(exact, p, ends, false, QTimeZone::utc(), kStakeW);
    EXPECT_TRUE(atCheckout.isExact);
    EXPECT_EQ(atCheckout.spendSub, kStakeW.t("notice.payNow", {Arg::text(money(10000)), Arg::text(money(0))}));
    EXPECT_EQ(atCheckout.endsText, kStakeW.t("deep.breakEndsIphone", {Arg::text("14:05")}));
    EXPECT_EQ(atCheckout.viaLine, kStakeW.t("pay.via.webRazorpay"));
    EXPECT_NE(atCheckout, fromWallet);

    // A dollar checkout without an amount shows US$0.00.
    const V3Intent dollars = intent({{"pay", "exact"}, {"exact", QJsonObject{{"rail", "paddle-usd"}}}});
    // The intent's own rail decides here, although the pricing's checkout is still "razorpay". The
    // second amount is the price in the pricing's currency.
    EXPECT_EQ(DeepBreakNoticeModel::via(dollars, p, money, kStakeW),
              kStakeW.t("pay.via.webPaddleUsd", {Arg::text("US$0.00"), Arg::text(money(10000))}));
}

TEST(DeepStakeModelTest, NoticeTitleAndDollars)
{
    // An empty title and the stock English one both count as no special title and give the
    // notice's own words; another text passes through unchanged.
    const QString english = QuobiStrings::render("notice.title", "en", {}).value_or("notice.title");
    EXPECT_EQ(V3NoticeTitle::text("", kStakeW), kStakeW.t("notice.title"));
    EXPECT_EQ(V3NoticeTitle::text(english, kStakeW), kStakeW.t("notice.title"));
    EXPECT_EQ(V3NoticeTitle::text("Careful now", kStakeW), "Careful now");

    // Covers thousands separators, padding of cents below ten (5 gives 0.05), and a minus sign
    // that goes before the currency mark.
    for (const auto& [cents, text] : {std::pair<qint64, const char*>{123456, "US$1,234.56"}, {5, "US$0.05"},
                                      {0, "US$0.00"}, {-250, "-US$2.50"}, {100000000, "US$1,000,000.00"}})
        EXPECT_EQ(usdText(cents), QString::fromUtf8(text));
}
