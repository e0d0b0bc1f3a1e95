// The pass notice's texts from a priced intent: from the wallet or on the web,
// which pass of the day, and until when it opens.
#include "core/focus/PassNoticeModel.h"
#include "core/focus/V3NoticeContent.h"
#include "PassFixtures.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

const V3Words kNoticeW{QStringLiteral("en")};

// A wallet intent for the second of three passes: ₹30.00 out of ₹500.00. Members in `extra`
// replace whole top-level members, so a test that changes part of "price" or "pass" must give the
// full object.
V3Intent passIntent(QJsonObject extra = {})
{
    QJsonObject o{{"intent_id", "in_1"},
                  {"item", "pass.15"},
                  {"pay", "wallet"},
                  {"price", QJsonObject{{"minor", 3000}, {"currency", "INR"}}},
                  {"balance", QJsonObject{{"before_minor", 50000}, {"after_minor", 47000}}},
                  {"pass", QJsonObject{{"n", 2}, {"max", 3}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    // The optional is dereferenced unchecked, so `extra` must leave an intent that V3Intent::from
    // accepts.
    return *V3Intent::from(o);
}

} // namespace

TEST(PassNoticeModelTest, FromTheWallet)
{
    const PassNoticeModel m(passIntent(), test::passPricing(), test::passNow(), QTimeZone::utc(), kNoticeW);
    EXPECT_EQ(m.spendText, "15-minute pass · ₹30.00");
    EXPECT_EQ(m.spendSub, "₹30.00 from your wallet: ₹500.00 → ₹470.00");
    // The count comes from the intent, the two days from pass_lock_days in the price list.
    EXPECT_EQ(m.todayText, "Pass 2 of 3 today; then passes pause for 2 days.");
    // passNow() is 10:00 UTC and the listed length is 15 minutes, hence 10:15.
    EXPECT_EQ(m.closesAfter, "Shorts and Reels opens for 15 minutes, until 10:15");
    EXPECT_FALSE(m.isExact);
    EXPECT_FALSE(m.viaLine);
    EXPECT_EQ(m.noTitle, "No, thanks");
    EXPECT_EQ(m.yesUnlocked, "Buy for ₹30.00");
    EXPECT_EQ(m.yesLocked(4), "Buy for ₹30.00 (4)");
}

TEST(PassNoticeModelTest, OnTheWebAndWithoutAKnownLength)
{
    // "pass.x" is not in the price list and its name holds no number, so no length is known and
    // the line with the closing time must be left out.
    const PassNoticeModel m(passIntent({{"pay", "exact"}, {"item", "pass.x"}}), test::passPricing(), test::passNow(),
                            QTimeZone::utc(), kNoticeW);
    EXPECT_TRUE(m.isExact);
    // The intent still carries after_minor 47000, but a web payment leaves the wallet alone, so
    // the text must use before_minor.
    EXPECT_EQ(m.spendSub, "Pay ₹30.00 on the web. Your wallet stays at ₹500.00.");
    EXPECT_EQ(m.viaLine, "Paid on our web checkout (Razorpay).");
    EXPECT_FALSE(m.closesAfter);
    EXPECT_EQ(PassNoticeModel::minutes("pass.30", test::passPricing()), 30);
    // An unlisted item gives 0, meaning no known length, even when its name ends in a number.
    EXPECT_EQ(PassNoticeModel::minutes("pass.99999999", test::passPricing()), 0);
}

TEST(PassNoticeModelTest, TheCardTakesTheParagraphTheNoButtonAndTheClosingLineWhenThereIsOne)
{
    const PassNoticeModel wallet(passIntent(), test::passPricing(), test::passNow(), QTimeZone::utc(), kNoticeW);
    const V3NoticeContent c(wallet);
    EXPECT_EQ(c.extraText, wallet.text);
    EXPECT_EQ(c.keepTitle, wallet.noTitle);
    // Stop here on a wrong count, because the lines below index the rows directly.
    ASSERT_EQ(c.rows.size(), 3);
    EXPECT_EQ(c.rows[0].subs, QStringList());
    EXPECT_EQ(c.rows[1].subs, QStringList{wallet.spendSub});
    EXPECT_EQ(c.rows[2].label, wallet.todayLabel);
    EXPECT_EQ(c.rows[2].subs, QStringList{*wallet.closesAfter});
    EXPECT_EQ(c.yesLocked(2), wallet.yesLocked(2));

    const PassNoticeModel web(passIntent({{"pay", "exact"}, {"item", "pass.x"}}), test::passPricing(), test::passNow(),
                              QTimeZone::utc(), kNoticeW);
    const V3NoticeContent e(web);
    // Without a known length there is no closing line, and the row must then have no sub line at
    // all, not an empty one.
    EXPECT_EQ(e.rows[2].subs, QStringList());
    EXPECT_EQ(e.via, web.viaLine);
    EXPECT_TRUE(e.isExact);
}
