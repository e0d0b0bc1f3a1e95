// The top-up sheet's texts: the item record with its cap, tax, bonus and
// device rules, what an amount pays for, and what the money-added view claims.
#include "core/l10n/NVText.h"
#include "core/money/RechargeAdded.h"
#include "core/money/RechargeData.h"
#include "core/money/RechargePaysFor.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

namespace recharge_data_test {

const QString kEn = QStringLiteral("en");

// The name is joined from kind and minutes, so a break made with 0 minutes is called "break.0".
// Leaving out the ladder gives an empty one, which the cases below use for a price that repeats.
PricedItem priced(const QString& kind, qint64 minutes, qint64 minor, QList<qint64> ladder = {})
{
    PricedItem i;
    i.item = kind + u'.' + QString::number(minutes);
    i.kind = kind;
    i.minutes = minutes;
    i.amountMinor = minor;
    i.ladderMinor = std::move(ladder);
    return i;
}

// A cap of 0 means no cap, so leaving it out gives a wallet without a limit of its own.
WalletInfo wallet(qint64 balance, qint64 cap = 0)
{
    WalletInfo w;
    w.balanceMinor = balance;
    w.balanceCapMinor = cap;
    return w;
}

// Looks the expected text up by key, so comparisons made through it check which text was chosen
// and not its wording. The literal strings in the tests pin the wording.
QString en(const char* key)
{
    return nv::tr(QString::fromLatin1(key), inLanguage(kEn));
}


// Each case asks what one amount pays for and compares the icons and texts of the lines in order.
// The lines are alternatives and do not share the money: with 1000 to spend, the last case gets
// 1000 / 100 x 10 = 100 minutes, 1000 / 300 = 3 breaks and 1000 / 500 = 2 passes, each from the
// full amount.
TEST(RechargePaysForTest, MinutesBreaksAndPasses)
{
    struct Case {
        const char* name;
        QList<PricedItem> items;
        qint64 amount;
        QStringList icons;
        QStringList texts;
    };
    // For minutes, 100 at 30 per ten minutes is worth 33 and shows as 30, while 14 is worth 4 and
    // shows nothing. For breaks, the ladder [200, 300] costs 200 + 300 + 300 = 800, its last step
    // repeating, and the 200 left over is too little for a fourth. A price of zero must give no
    // line, since it would never use up the amount. Passes count the first pass in the list, so
    // 450 buys two at 200 and the 350 one is ignored.
    const QList<Case> cases{
        {"ten-minute price of 30 buys 30 minutes", {priced("minutes", 10, 30)}, 100, {"card_01_video_play"},
         {"About 30 minutes of opening"}},
        {"4 minutes truncate to nothing", {priced("minutes", 10, 30)}, 14, {}, {}},
        {"no item of exactly ten minutes",
         {priced("minutes", 5, 10), priced("minutes", 15, 30), priced("minutes", 30, 60)}, 1000, {}, {}},
        {"ladder [200, 300] gives 3 breaks", {priced("break", 0, 200, {200, 300})}, 1000, {"prop_11_alarm_clock"},
         {"3 Deep Focus breaks"}},
        {"empty ladder repeats the price", {priced("break", 0, 500)}, 1600, {"prop_11_alarm_clock"},
         {"3 Deep Focus breaks"}},
        {"a ladder of zeros gives no line", {priced("break", 0, 0, {0, 0})}, 1600, {}, {}},
        {"at most 99 breaks", {priced("break", 0, 1)}, 1000000, {"prop_11_alarm_clock"}, {"99 Deep Focus breaks"}},
        {"one break", {priced("break", 0, 500)}, 600, {"prop_11_alarm_clock"}, {"1 Deep Focus break"}},
        {"passes by the first pass", {priced("pass", 15, 200), priced("pass", 30, 350)}, 450, {"card_04_short_video"},
         {"2 passes of 15 minutes"}},
        {"a pass priced 0", {priced("pass", 15, 0)}, 450, {}, {}},
        {"below the pass price", {priced("pass", 15, 500)}, 450, {}, {}},
        {"all three in order", {priced("pass", 15, 500), priced("break", 0, 300), priced("minutes", 10, 100)}, 1000,
         {"card_01_video_play", "prop_11_alarm_clock", "card_04_short_video"},
         {"About 100 minutes of opening", "3 Deep Focus breaks", "2 passes of 15 minutes"}},
    };
    for (const Case& c : cases) {
        PricingInfo pricing;
        pricing.items = c.items;
        const auto made = RechargePaysFor::make(c.amount, pricing, MoneyCurrency{}, kEn);
        // Empty icons stand for no result at all, not for a result with an empty list of lines.
        // The continue keeps the code below from dereferencing that missing result.
        if (c.icons.isEmpty()) {
            EXPECT_FALSE(made) << c.name;
            continue;
        }
        // ASSERT rather than EXPECT, because made is dereferenced next. A failure here leaves the
        // whole test, so the later cases do not run.
        ASSERT_TRUE(made) << c.name;
        QStringList icons, texts;
        for (const auto& l : made->lines) {
            icons << l.icon;
            texts << l.text;
        }
        EXPECT_EQ(icons, c.icons) << c.name;
        EXPECT_EQ(texts, c.texts) << c.name;
        // The title quotes the full amount, not the part of it that the counted items would cost.
        EXPECT_EQ(made->title, nv::tr(QStringLiteral("wallet3.enough.title"), MoneyCurrency{}.text(c.amount), inLanguage(kEn)))
            << c.name;
    }
    PricingInfo pricing;
    pricing.items = {priced("minutes", 10, 30)};
    // Zero and negative amounts give no result even though the price itself is valid.
    EXPECT_FALSE(RechargePaysFor::make(0, pricing, MoneyCurrency{}, kEn));
    EXPECT_FALSE(RechargePaysFor::make(-100, pricing, MoneyCurrency{}, kEn));
    // The largest amount still buys minutes without overflowing.
    const auto most = RechargePaysFor::make(std::numeric_limits<qint64>::max(), pricing, MoneyCurrency{}, kEn);
    ASSERT_TRUE(most);
    // This amount times ten minutes does not fit in 64 bits, and a wrapped product could show up
    // as a minus sign in the text.
    EXPECT_FALSE(most->lines.first().text.contains(u'-'));
}

// A lookup that finds nothing returns the key itself, and the test uses that to see which form was
// asked for: 1 leads to ".one" and 2 to ".other".
TEST(RechargePaysForTest, CountedFallsBackToOneAndOtherKeys)
{
    // A key the catalog lacks in English takes its ".one" or ".other" form, with every argument as text.
    EXPECT_EQ(RechargePaysFor::counted(QStringLiteral("nv.test.noSuchCount"), 1, {"1"}, kEn),
              QStringLiteral("nv.test.noSuchCount.one"));
    EXPECT_EQ(RechargePaysFor::counted(QStringLiteral("nv.test.noSuchCount"), 2, {"2", "15"}, kEn),
              QStringLiteral("nv.test.noSuchCount.other"));
    // A catalog key with plural forms chooses by the number.
    EXPECT_EQ(RechargePaysFor::counted(QStringLiteral("wallet3.enough.pass"), 1, {"1", "30"}, kEn),
              QStringLiteral("1 pass of 30 minutes"));
}

// Follows one top-up through the texts of the sheet, then changes the tax words, the price group
// and the device lists to see which texts move with them.
TEST(RechargeDataTest, CapTaxDevicesAndGroup)
{
    PricingInfo pricing;
    pricing.firstBonusOffered = true;
    pricing.firstBonusMinor = 5000;
    pricing.taxWords = QStringLiteral("plus_tax");
    pricing.spendableOn = {"mac", "tablet-x", "iphone"};
    // In minor units the sums are 10000 held + 50000 added + 5000 bonus = 65000, which is the ₹650
    // expected as the balance after.
    const RechargeData d = RechargeData::make(QStringLiteral("topup.500"), 50000, wallet(10000), pricing, kEn);
    EXPECT_EQ(d.item, u"topup.500");
    EXPECT_EQ(d.amount, QStringLiteral("₹500"));
    EXPECT_EQ(d.title, QStringLiteral("Add ₹500"));
    EXPECT_EQ(d.bonus, QStringLiteral("First top-up bonus: +₹50"));
    EXPECT_EQ(d.taxNote, en("recharge.termsPlusTax"));
    EXPECT_EQ(d.totalNote, en("pay.plusTax"));
    EXPECT_EQ(d.after, QStringLiteral("Balance after: ₹650")); // the bonus counts in the balance after
    // Device ids are turned into names, "mac" into Linux here, and an id without a name, such as
    // "tablet-x", is shown as it came. The order of the list is kept.
    EXPECT_EQ(d.deviceLine, QStringLiteral("Spendable on Linux, tablet-x and iPhone"));
    // The group was left at its default, "india", and that picks both the payment wording and the
    // service named below.
    EXPECT_EQ(d.howPaid, en("recharge.webIn"));
    EXPECT_EQ(d.payVia, en("pay.via.webRazorpay"));
    EXPECT_EQ(d.payLabel, QStringLiteral("Pay ₹500 + tax"));
    EXPECT_FALSE(d.over);
    EXPECT_FALSE(d.capReason);
    EXPECT_EQ(d.notNow, en("common.notNow"));
    EXPECT_EQ(d.done, en("common.done"));

    // Case matters for the tax words and the group; the wallet's devices come first, none gives no line.
    pricing.taxWords = QStringLiteral("GST_included");
    pricing.groupID = QStringLiteral("India");
    pricing.firstBonusOffered = false;
    WalletInfo w = wallet(0);
    // The pricing still holds its three devices at this point, so the single name expected below
    // shows that the wallet's list replaces that one and is not joined to it.
    w.spendableOn = {"windows"};
    const RechargeData other = RechargeData::make(QStringLiteral("topup.100"), 10000, w, pricing, kEn);
    // "GST_included" does not match in this case, so the general note is used, with no total note
    // and no tax on the pay label. "India" likewise misses the group and gets the card and Paddle
    // texts.
    EXPECT_EQ(other.taxNote, en("recharge.termsNever"));
    EXPECT_FALSE(other.totalNote);
    EXPECT_FALSE(other.bonus);
    EXPECT_EQ(other.howPaid, en("recharge.webCard"));
    EXPECT_EQ(other.payVia, en("pay.via.webPaddle"));
    EXPECT_EQ(other.payLabel, QStringLiteral("Pay ₹100"));
    EXPECT_EQ(other.deviceLine, QStringLiteral("Spendable on Windows"));
    pricing.spendableOn.clear();
    EXPECT_TRUE(RechargeData::make(QStringLiteral("topup.100"), 10000, wallet(0), pricing, kEn).deviceLine.isEmpty());
}

// A top-up is over when balance, amount and offered bonus together exceed the cap; reaching it
// exactly is allowed. 5000 + 4000 + 1000 = 10000 fits a cap of 10000, and one unit more does not.
TEST(RechargeDataTest, OverTheCap)
{
    struct Case {
        qint64 balance, amount, bonus, walletCap, pricingCap;
        bool over;
    };
    const qint64 most = std::numeric_limits<qint64>::max();
    const QList<Case> cases{
        {0, 100000, 0, 0, 0, false},           // no cap anywhere
        {0, 100000, 0, 0, 10000, true},        // the pricing's cap when the wallet names none
        {5000, 4000, 1000, 10000, 0, false},   // equal to the cap, bonus included
        {5000, 4001, 1000, 10000, 0, true},    // one minor unit above
        {most - 10, 100, 0, most, 0, true},    // a total past 64 bits is over any cap
        {most, 1, 1, 1, 0, true},
    };
    for (const Case& c : cases) {
        PricingInfo pricing;
        pricing.balanceCapMinor = c.pricingCap;
        // The bonus is offered just in the cases that set it to 1000. The last case carries a
        // bonus of 1 that is not offered, and its sum still passes 64 bits through the amount
        // alone.
        pricing.firstBonusOffered = c.bonus == 1000;
        pricing.firstBonusMinor = c.bonus;
        const RechargeData d = RechargeData::make(QStringLiteral("topup.x"), c.amount, wallet(c.balance, c.walletCap),
                                                  pricing, kEn);
        EXPECT_EQ(d.over, c.over) << c.balance << " + " << c.amount << " cap " << c.walletCap << "/" << c.pricingCap;
        // The reason must be there exactly when the amount is over, so a caller can rely on either
        // one.
        EXPECT_EQ(d.capReason.has_value(), c.over);
    }
    // The sum overflows in both calls. With a cap of 100 that counts as over, but a cap of 0 means
    // no limit and wins even then.
    EXPECT_TRUE(RechargeData::overCap(most, most, 0, 100));
    EXPECT_FALSE(RechargeData::overCap(most, most, 0, 0));
}

// The view may claim what a paid purchase states or, failing that, what the balance shows has
// arrived. It must not promise the full price when less came in.
TEST(RechargeAddedTest, ClaimsOnlyWhatArrived)
{
    NVPurchaseInfo paid;
    paid.status = QStringLiteral("paid");
    paid.creditMinor = 50000;
    paid.bonusMinor = 5000;
    struct Case {
        const char* name;
        std::optional<NVPurchaseInfo> info;
        bool answered;
        qint64 rise;
        QString amount;
        std::optional<QString> bonus;
    };
    const QList<Case> cases{
        {"a paid purchase speaks for itself", paid, true, 30000, "₹500 added", "+₹50 first top-up bonus."},
        {"no purchase known, rise above the price", std::nullopt, false, 55000, "₹500 added", "+₹50 first top-up bonus."},
        {"no purchase known, less arrived than the price", std::nullopt, false, 40000, "₹400 added", std::nullopt},
        {"answered as not yet paid", std::nullopt, true, 30000, "₹300 added", std::nullopt},
    };
    const MoneyCurrency rupee;
    for (const Case& c : cases) {
        // The price is 50000 and the balance starts at 100000. Without a purchase, a rise of 55000
        // is split into the price and 5000 of bonus, while a rise of 40000 is claimed as it is,
        // with no bonus. The paid purchase reports its own 50000 and 5000 although the balance
        // rose by just 30000.
        const RechargeAdded a = RechargeAdded::make(c.info, c.answered, 50000, 100000, 100000 + c.rise, rupee, kEn);
        EXPECT_EQ(a.title, c.amount) << c.name;
        EXPECT_EQ(a.bonus, c.bonus) << c.name;
        // The balance line follows the new balance even where the purchase decides the amount
        // added, so the first case reads 130000 here.
        EXPECT_EQ(a.balance, QStringLiteral("Your balance is now %1.").arg(rupee.text(100000 + c.rise))) << c.name;
    }
    // A currency the writer does not know: its symbol and the amount in minor units.
    const MoneyCurrency odd{QStringLiteral("XYZ"), 2, QStringLiteral("¤")};
    // The currency has two decimals, yet 250 is not written as 2.50.
    EXPECT_EQ(RechargeAdded::make(std::nullopt, true, 500, 0, 250, odd, kEn).title, QStringLiteral("¤250 added"));
}

} // namespace recharge_data_test
