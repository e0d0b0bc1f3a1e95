// The wallet lists the account file carries: paid intents and returned spends.
#include "core/money/IntentPaid.h"
#include "core/money/NVSpendReturn.h"
#include "support/JsonText.h"

#include <QJsonDocument>

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

using test::json;

TEST(IntentPaidTest, ListKeepsCompleteEntries)
{
    // Anything but an array, a missing value included, gives an empty list.
    EXPECT_TRUE(IntentPaid::list(QJsonValue()).isEmpty());
    EXPECT_TRUE(IntentPaid::list(json("{}")).isEmpty());
    const auto list = IntentPaid::list(json(
        R"([{"intent_id": "a", "status": "paid"}, {"intent_id": "b"}, "x", {"intent_id": 7, "status": "paid", "at": 1700000000}])"));
    // "b" has no status and "x" is no object, so both are dropped without losing the rest. The
    // numeric id 7 is read as the text "7".
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].intentID, u"a");
    EXPECT_EQ(list[1].intentID, u"7");
    EXPECT_EQ(list[1].at, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
}

TEST(NVSpendReturnTest, ListWithDefaults)
{
    const auto list = NVSpendReturn::list(json(
        R"([{"intent_id": "i1"}, {"item": "x"}, 3, {"intent_id": "i2", "amount_minor": "250.7", "currency": "USD",
            "to": "payment_method", "status": "review", "at": "2026-03-01T10:00:00Z"}, {"intent_id": "i3", "amount_minor": 1e300}])"));
    ASSERT_EQ(list.size(), 3);
    // Only the intent id is required; everything else takes these defaults.
    EXPECT_EQ(list[0], (NVSpendReturn{QStringLiteral("i1"), QString(), 0, QStringLiteral("INR"), QStringLiteral("wallet"),
                                      QStringLiteral("returned"), std::nullopt}));
    // The amount may come as text and its fraction is cut off, so "250.7" gives 250.
    EXPECT_EQ(list[1].amountMinor, 250);
    EXPECT_EQ(list[1].id(), u"i2:review");
    // 1e300 does not fit, so the amount becomes 0 but the entry is kept.
    EXPECT_EQ(list[2].amountMinor, 0);
    EXPECT_TRUE(NVSpendReturn::list(json(R"({"intent_id": "i1"})")).isEmpty());
}
