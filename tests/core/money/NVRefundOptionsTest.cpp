// The refund records as the server writes them: the list with its window and
// stores, each top-up's fields and the open-for-refund rule, the refund
// answer, the refund money text and the words of a top-up row.
#include "core/money/NVRefundCopy.h"
#include "core/money/NVRefundOptions.h"
#include "core/money/NVTopupRefundAnswer.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

using namespace nv;

namespace refund_options_test {

const QString kEn = QStringLiteral("en");
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC); // 1 January 2026

// Gives nullopt when wallet is missing or is not an array; an empty array is a valid list with no
// top-ups.
std::optional<NVRefundOptions> options(const char* text)
{
    return NVRefundOptions::fromJson(test::json(text).toObject());
}

// A top-up that openForRefund accepts at kNow: real money, self-serve, three days left and 50000
// minor units to give back. Tests change one field at a time, so a new condition in openForRefund
// must be met here too.
NVRefundTopup open()
{
    NVRefundTopup t;
    t.purchaseID = QStringLiteral("p1");
    t.money = true;
    t.selfServe = true;
    t.until = kNow.addDays(3);
    t.refundableMinor = 50000;
    return t;
}


TEST(NVRefundOptionsTest, ReadsTheListLeniently)
{
    EXPECT_FALSE(options(R"({"ok": true})"));
    EXPECT_FALSE(options(R"({"wallet": {}})"));
    EXPECT_FALSE(options(R"({"wallet": "none"})"));
    const auto empty = options(R"({"wallet": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->topups.isEmpty());
    EXPECT_EQ(empty->windowDays, 14);
    // A number too large for the field falls back to the default of 14 days, while a number sent
    // as text is read.
    EXPECT_EQ(options(R"({"wallet": [], "window_days": 1e30})")->windowDays, 14);
    EXPECT_EQ(options(R"({"wallet": [], "window_days": "30"})")->windowDays, 30);

    // One character more than the 80 that NVCheckout::validID accepts; the entry carrying it is
    // dropped.
    const QString longID(81, u'a');
    const auto read = NVRefundOptions::fromJson(test::json(QStringLiteral(R"({"wallet": [
        {"purchase_id": "kept", "money": "yes", "refundable_minor": " 1250.9 ", "currency": "usd",
         "until": 1767312000, "self_serve": true, "bonus_minor": 100, "removes_minor": 1350, "paid": "$12.50"},
        {"purchase_id": "no-money", "money": false},
        {"purchase_id": "no-word", "money": "no"},
        {"purchase_id": "missing-money"},
        {"purchase_id": "has space", "money": true},
        {"purchase_id": "%1", "money": true},
        {"purchase_id": 42, "money": true, "refundable_minor": "lots"},
        "not an object"],
      "store_refunds": [{"store": "Apple"}, {"store": "google", "url": "ftp://x.example"},
                        {"store": "apple", "url": "https://reportaproblem.apple.com"}]})").arg(longID).toUtf8().constData())
                                                  .toObject());
    ASSERT_TRUE(read);
    // Of the eight entries only "kept" and 42 remain. The others have money that is false, "no" or
    // missing, an id with a space or 81 characters, or are not objects at all. One bad entry never
    // costs the whole list.
    ASSERT_EQ(read->topups.size(), 2);
    const NVRefundTopup& t = read->topups[0];
    EXPECT_EQ(t.purchaseID, u"kept");
    EXPECT_EQ(t.kind, u"wallet");
    // The text " 1250.9 " is trimmed and cut down to 1250, not rounded up to 1251.
    EXPECT_EQ(t.refundableMinor, 1250);
    // The currency stays in the case the server sent; refundMoneyText copes with lower case when
    // it is shown.
    EXPECT_EQ(t.currency, u"usd");
    EXPECT_EQ(t.paid, u"$12.50");
    EXPECT_EQ(t.bonusMinor, 100);
    EXPECT_EQ(t.removesMinor, 1350);
    EXPECT_EQ(t.until, QDateTime::fromSecsSinceEpoch(1767312000, Qt::UTC));
    EXPECT_TRUE(t.selfServe);
    EXPECT_FALSE(t.openRequest);
    EXPECT_EQ(read->topups[1].purchaseID, u"42");
    // An unreadable amount becomes 0 and keeps the row in the list, but a top-up with nothing to
    // give back is not open for refund.
    EXPECT_EQ(read->topups[1].refundableMinor, 0);
    EXPECT_FALSE(read->topups[1].openForRefund(kNow));
    // The capitalised "Apple" entry is left out. The google entry stays although its ftp link is
    // dropped, so a store can be listed without a link.
    ASSERT_EQ(read->stores.size(), 2);
    EXPECT_EQ(read->stores[0].store, u"google");
    EXPECT_FALSE(read->stores[0].url);
    EXPECT_EQ(read->stores[1].url, QUrl(QStringLiteral("https://reportaproblem.apple.com")));
    // The keys are built from the store's name and the step numbers 1 to 3.
    EXPECT_EQ(read->stores[0].stepKeys(),
              (QStringList{"mac.refund.store.google.1", "mac.refund.store.google.2", "mac.refund.store.google.3"}));
    EXPECT_EQ(read->stores[1].stepKeys().first(), u"mac.refund.store.apple.1");
}

TEST(NVRefundOptionsTest, OpenForRefund)
{
    struct Case {
        const char* name;
        std::function<void(NVRefundTopup&)> change;
        bool open;
    };
    // The end of the window is exclusive: with until equal to now the top-up is already closed. A
    // missing until closes it as well.
    const QList<Case> cases{
        {"self-serve in its window", [](NVRefundTopup&) {}, true},
        {"not real money", [](NVRefundTopup& t) { t.money = false; }, false},
        {"a request is open", [](NVRefundTopup& t) { t.openRequest = QStringLiteral("rq"); }, false},
        {"not self-serve", [](NVRefundTopup& t) { t.selfServe = false; }, false},
        {"a withdrawal needs no self-serve",
         [](NVRefundTopup& t) {
             // A withdrawal is the one kind that opens without selfServe; the other conditions
             // still apply to it.
             t.selfServe = false;
             t.kind = QStringLiteral("withdrawal");
         },
         true},
        {"a wallet kind does",
         [](NVRefundTopup& t) {
             // The kind is compared exactly, so the capital W makes this an ordinary top-up that
             // does need selfServe.
             t.selfServe = false;
             t.kind = QStringLiteral("Withdrawal");
         },
         false},
        {"no window", [](NVRefundTopup& t) { t.until.reset(); }, false},
        {"the window ends now", [](NVRefundTopup& t) { t.until = kNow; }, false},
        {"nothing to give back", [](NVRefundTopup& t) { t.refundableMinor = 0; }, false},
    };
    for (const Case& c : cases) {
        // Start from a new open() top-up each time, or the changes would pile up from case to
        // case.
        NVRefundTopup t = open();
        c.change(t);
        EXPECT_EQ(t.openForRefund(kNow), c.open) << c.name;
    }
}

TEST(NVRefundOptionsTest, RefundAnswer)
{
    const auto answer = [](const char* text) { return NVTopupRefundAnswer::fromJson(test::json(text).toObject()); };
    // The first field follows the status word and not ok: the third answer has no ok and still
    // counts as refunded.
    EXPECT_EQ(answer(R"({"ok": true, "status": "refunded"})"), (NVTopupRefundAnswer{true, std::nullopt, std::nullopt}));
    // A pending refund is not done yet, but its amount and currency are kept.
    EXPECT_EQ(answer(R"({"ok": true, "status": "pending", "refunded": {"amount_minor": 500, "currency": "usd"}})"),
              (NVTopupRefundAnswer{false, 500, QStringLiteral("usd")}));
    EXPECT_EQ(answer(R"({"status": "refunded", "refunded": "yes"})"), (NVTopupRefundAnswer{true, std::nullopt, std::nullopt}));
    // An amount past the qint64 range is left empty while the answer itself is still read.
    EXPECT_EQ(answer(R"({"status": "refunded", "refunded": {"amount_minor": 1e300}})").amountMinor, std::nullopt);
}

TEST(NVRefundOptionsTest, RowWords)
{
    // Minor units are hundredths here: 1250 gives $12.50. A whole amount drops its decimals, so
    // 50000 gives ₹500.
    EXPECT_EQ(refundMoneyText(1250, QStringLiteral("usd")), QStringLiteral("$12.50"));
    EXPECT_EQ(refundMoneyText(50000, QStringLiteral("INR")), QStringLiteral("₹500"));

    NVRefundTopup t = open();
    t.currency = QStringLiteral("inr");
    // Without a paid text the title uses the refundable amount; once paid is set, its text is
    // shown as it stands.
    EXPECT_EQ(NVRefundCopy::title(t, kEn), QStringLiteral("Top-up of ₹500"));
    t.paid = QStringLiteral("₹590 with tax");
    EXPECT_EQ(NVRefundCopy::title(t, kEn), QStringLiteral("Top-up of ₹590 with tax"));
    const QTimeZone utc = QTimeZone::utc();
    // kNow plus three days is 4 January in UTC. The zone is passed in, so the day does not depend
    // on the machine running the test.
    EXPECT_EQ(NVRefundCopy::lines(t, kNow, kEn, utc),
              (QStringList{"₹500 can be refunded.", "Refundable until 4 January."}));
    // Now every optional line appears, in a fixed order: refundable, taken, bonus, withdrawal,
    // window. The 55000 taken is the 50000 refund plus the 5000 bonus. With until at kNow the
    // window reads as closed, matching openForRefund.
    t.removesMinor = 55000;
    t.bonusMinor = 5000;
    t.kind = QStringLiteral("withdrawal");
    t.until = kNow;
    EXPECT_EQ(NVRefundCopy::lines(t, kNow, kEn, utc),
              (QStringList{"₹500 can be refunded.", "₹550 is taken from your wallet.", "The ₹50 bonus is removed too.",
                           "You can withdraw from this purchase.", "Refund window closed."}));
    // An open request takes the last line, even though the window has closed.
    t.openRequest = QStringLiteral("rq");
    EXPECT_EQ(NVRefundCopy::lines(t, kNow, kEn, utc).last(), QStringLiteral("Refund asked for."));
    t.openRequest.reset();
    // With no until there is no window line; a zero removesMinor, an absent bonus and the wallet
    // kind add none either.
    t.until.reset();
    t.removesMinor = 0;
    t.bonusMinor.reset();
    t.kind = QStringLiteral("wallet");
    EXPECT_EQ(NVRefundCopy::lines(t, kNow, kEn, utc), QStringList{"₹500 can be refunded."});
}

} // namespace refund_options_test
