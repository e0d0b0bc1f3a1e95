// The replies of paying: the priced intent and the spend.
#include "core/money/MoneyIntent.h"
#include "core/money/MoneySpent.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

using namespace nv;
using test::json;

namespace {

// Midnight UTC on 1 January 2026. It is passed in as the arrival time, so the tests can compare
// receivedAt and timing.received with exact values.
const QDateTime kArrived = QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC);

// Gives nullopt when the reply has no usable id. The 42.5 is the uptime at arrival, a second clock
// kept apart from the wall time.
std::optional<MoneyIntent> intent(const char* reply)
{
    return MoneyIntent::fromJson(json(reply).toObject(), kArrived, 42.5);
}

} // namespace

TEST(MoneyIntentTest, DefaultsAndWhereKeysComeFrom)
{
    // An id is all a reply needs; everything else falls back to a default or stays empty.
    const auto bare = intent(R"({"intent_id": "i1"})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->item, "minutes.10");
    EXPECT_EQ(bare->pay, "wallet");
    EXPECT_EQ(bare->currency, MoneyCurrency());
    EXPECT_EQ(bare->priceMinor, 0);
    EXPECT_EQ(bare->monthSpentMinor, 0);
    EXPECT_FALSE(bare->passClosesAfter);
    EXPECT_FALSE(bare->balanceBeforeMinor || bare->gstMinor || bare->deepID || bare->exactUsdMinor);
    EXPECT_EQ(bare->receivedAt, kArrived);
    EXPECT_EQ(bare->receivedUptime, 42.5);
    EXPECT_EQ(bare->timing.received, 1'767'225'600.0);

    // The inner object alone gives the keys; the timing may fall back to the outer reply.
    const auto inner = intent(R"({"intent": {"id": "i1"}, "intent_id": "i2", "not_before": 9, "server_time": 1})");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->id, "i1");
    // Neither time is in the inner object, so both come from the outer reply: 9 - 1 = 8 seconds.
    EXPECT_DOUBLE_EQ(inner->timing.serverHaltAfterArrival(), 8);

    // An empty intent_id counts as missing, so id is read next. With neither key there is no
    // intent, even when a price is given.
    EXPECT_EQ(intent(R"({"intent_id": "", "id": "i9"})")->id, "i9");
    EXPECT_FALSE(intent(R"({"price": {"minor": 500}})"));

    // Loosely typed values are read too: the minor amount as text, closes_after as the word "yes".
    const auto full = intent(R"({"intent_id": "i1", "price": {"minor": "1500", "currency": "USD"},
        "balance": 100, "gst_minor": 90, "tax": {"gst_minor": 50}, "pass": {"n": 2, "max": 3, "closes_after": "yes"},
        "exact": {"store": "web", "usd_minor": 120}, "month": {"spent_minor": 700, "minutes": 30}})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->priceMinor, 1500);
    EXPECT_EQ(full->currency.code, "USD");
    // The reply names only the code USD; the decimals and the symbol are filled in from it.
    EXPECT_EQ(full->currency.decimals, 2);
    EXPECT_EQ(full->currency.symbol, "$");
    // The balance here is a bare 100 and not an object with before_minor, so it stays unknown.
    EXPECT_FALSE(full->balanceBeforeMinor);
    // The top-level gst_minor of 90 wins over the 50 inside tax, which counts only when the first
    // is missing, as the last check shows.
    EXPECT_EQ(full->gstMinor, 90);
    EXPECT_EQ(full->passN, 2);
    EXPECT_TRUE(full->passClosesAfter);
    EXPECT_EQ(full->exactStore, "web");
    EXPECT_EQ(full->exactUsdMinor, 120);
    EXPECT_EQ(full->monthMinutes, 30);
    EXPECT_EQ(intent(R"({"intent_id": "i1", "tax": {"gst_minor": 50}})")->gstMinor, 50);
}

TEST(MoneyIntentTest, OnlyTheExactWordIsAnExactCheckoutAndAnyOtherIsTheBalance)
{
    const struct {
        const char* reply;
        const char* pay;
    } cases[] = {
        {R"({"intent_id": "i1", "pay": "exact"})", "exact"},
        {R"({"intent_id": "i1", "pay": "wallet"})", "wallet"},
        {R"({"intent_id": "i1"})", "wallet"},
        {R"({"intent_id": "i1", "pay": null})", "wallet"},
        // The comparison is exact, and an unknown word is not a refusal.
        {R"({"intent_id": "i1", "pay": "EXACT"})", "wallet"},
        {R"({"intent_id": "i1", "pay": "card"})", "wallet"},
        {R"({"intent_id": "i1", "pay": " exact"})", "wallet"},
        {R"({"intent_id": "i1", "pay": ""})", "wallet"},
        {R"({"intent_id": "i1", "pay": 1})", "wallet"},
        {R"({"intent_id": "i1", "pay": ["exact"]})", "wallet"},
    };
    for (const auto& c : cases) {
        const auto read = intent(c.reply);
        // Stops the test before read is dereferenced, and proves that an odd pay value does not
        // reject the intent.
        ASSERT_TRUE(read) << c.reply;
        EXPECT_EQ(read->pay, QString::fromLatin1(c.pay)) << c.reply;
    }
}

TEST(MoneyIntentTest, SpendReply)
{
    // The ref inside receipt comes first; an empty receipt falls back to the outer ref.
    EXPECT_EQ(MoneySpent::fromJson(json(R"({"receipt": {"ref": "R1"}, "ref": "R2"})").toObject()).ref, "R1");
    EXPECT_EQ(MoneySpent::fromJson(json(R"({"receipt": {}, "ref": "R2"})").toObject()).ref, "R2");
    const MoneySpent granted = MoneySpent::fromJson(json(R"({"grant": {"until": "2026-03-01T10:00:00Z", "tgt": "yt"}})").toObject());
    EXPECT_EQ(granted.until, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(granted.target, "yt");
    // An empty reply is no failure here: it equals a default MoneySpent.
    EXPECT_EQ(MoneySpent::fromJson({}), MoneySpent());
}
