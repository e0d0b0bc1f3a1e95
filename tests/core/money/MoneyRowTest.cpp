/*
 * Checks how wallet rows and pages of them are read from JSON. A single row is refused when its id
 * or kind is missing, while a page skips such entries and keeps the rest.
 */
#include "core/money/MoneyRow.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

using namespace nv;
using test::json;

TEST(MoneyRowTest, RowsNeedAnIdAndAKind)
{
    EXPECT_FALSE(MoneyRow::fromJson(json(R"({"id": "r1"})").toObject()));
    EXPECT_FALSE(MoneyRow::fromJson(json(R"({"id": "", "kind": "spend"})").toObject()));
    // A numeric id is accepted and kept as text.
    const auto numbered = MoneyRow::fromJson(json(R"({"id": 42, "kind": "spend"})").toObject());
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->id, "42");
    EXPECT_EQ(numbered->amountMinor, 0);
    EXPECT_FALSE(numbered->balanceAfterMinor);
    EXPECT_FALSE(numbered->otherDevice);

    // Amounts may be signed text, and flags may be yes or no words. The balance of 1e300 does not
    // fit a qint64, so it reads as unknown and not as a clamped number.
    const auto row = MoneyRow::fromJson(
        json(R"({"id": "r", "kind": "topup", "amount_minor": "-250", "other_device": "yes", "returned": "no",
                 "amount_too_big": 1, "balance_after_minor": 1e300, "at": 1700000000})").toObject());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->amountMinor, -250);
    EXPECT_TRUE(row->otherDevice);
    EXPECT_FALSE(row->returned);
    EXPECT_FALSE(row->balanceAfterMinor);
    EXPECT_EQ(row->at, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
}

TEST(MoneyRowTest, Pages)
{
    // The bare text and the entry without an id are dropped, leaving one row. An empty next_before
    // means there is no further page; a numeric one becomes text.
    const MoneyHistoryPage page = MoneyHistoryPage::fromReply(
        json(R"({"items": [{"id": "a", "kind": "spend"}, "x", {"kind": "topup"}], "next_before": ""})").toObject());
    EXPECT_EQ(page.rows.size(), 1);
    EXPECT_FALSE(page.nextBefore);
    EXPECT_EQ(MoneyHistoryPage::fromReply(json(R"({"next_before": 1767})").toObject()),
              (MoneyHistoryPage{{}, QStringLiteral("1767")}));
}
