/*
 * Checks the words and deadlines of the notice shown before a payment. Each test builds an Input
 * from a JSON reply, adjusts what the app knows, such as the balance or the language, and reads
 * the model that NoticeLines::model returns. The amounts follow from the intent, while the unlock
 * and expiry times also depend on when the notice was shown.
 */
#include "core/money/NoticeLines.h"
#include "support/JsonText.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace nv;
using test::json;

namespace {

const QDateTime kNoticeArrived = QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC);

// Dereferences the result unchecked, so each reply used here must carry an id.
MoneyIntent noticeIntent(const char* reply)
{
    return *MoneyIntent::fromJson(json(reply).toObject(), kNoticeArrived, 100);
}

// Shown at the moment of arrival on both clocks, wall time and uptime 100, so no time has passed
// unless a test moves them.
NoticeLines::Input input(const char* reply, NVNoticeModel::Kind kind = NVNoticeModel::Kind::minutes)
{
    NoticeLines::Input in;
    in.intent = noticeIntent(reply);
    in.kind = kind;
    in.appName = "YouTube";
    in.shownAt = kNoticeArrived;
    in.shownUptime = 100;
    return in;
}

} // namespace

TEST(NoticeLinesTest, WalletRowsAndBalances)
{
    NoticeLines::Input in = input(R"({"intent_id": "in_ab-cd", "item": "minutes.15", "price": {"minor": 70000},
        "balance": {"before_minor": 50000}, "month": {"spent_minor": 120000, "minutes": 40}, "gst_minor": 10700})");
    // Built in the system zone because the row shows local time; 12:45 then holds on any machine.
    in.opensUntil = QDateTime(QDate(2026, 1, 1), QTime(12, 45), QTimeZone::systemTimeZone());
    in.plusTax = true; // quoted before tax only matters on the web
    const NVNoticeModel m = NoticeLines::model(in);
    EXPECT_TRUE(m.fromWallet);
    EXPECT_EQ(m.price, "₹700");
    // The in_ prefix and the punctuation are dropped and the rest is upper-cased: in_ab-cd becomes
    // ABCD.
    EXPECT_EQ(m.reference, "NV·SPEND·ABCD");
    EXPECT_EQ(m.title, "Before you pay");
    EXPECT_EQ(m.badge, "SPEND");
    EXPECT_EQ(m.noLabel, "No, thanks");
    EXPECT_FALSE(m.payVia);
    ASSERT_EQ(m.rows.size(), 3);
    EXPECT_EQ(m.rows[0], (NVNoticeModel::Row{"This month", "₹1,200 spent, 40 minutes opened", "₹1,200", {}, {}}));
    // Never below nothing after paying; rupee tax is named without its symbol.
    EXPECT_EQ(m.rows[1].text, "₹700 from your wallet: ₹500 → ₹0 (GST 107 included)");
    EXPECT_EQ(m.rows[1].figure, "₹0");
    EXPECT_EQ(m.rows[1].struck, "₹500");
    EXPECT_EQ(m.rows[2].text, "YouTube opens for 15 minutes, until 12:45");
    EXPECT_EQ(m.rows[2].figure, "12:45");

    in.opensUntil.reset();
    // A tax of zero drops the GST note instead of printing a 0.
    in.intent.gstMinor = 0;
    const NVNoticeModel bare = NoticeLines::model(in);
    EXPECT_EQ(bare.rows[1].text, "₹700 from your wallet: ₹500 → ₹0");
    // With no opening time there is nothing to put in the figure.
    EXPECT_EQ(bare.rows[2].figure, "");

    // Nothing known of the balance: both sides read nothing.
    EXPECT_EQ(NoticeLines::model(input(R"({"intent_id": "x", "price": {"minor": 30000}})")).rows[1].text,
              "₹300 from your wallet: ₹0 → ₹0");
}

TEST(NoticeLinesTest, ExactCheckoutPassAndBreak)
{
    NoticeLines::Input in = input(R"({"intent_id": "i.1", "pay": "exact", "price": {"minor": 4900},
        "exact": {"rail": "paddle-usd"}, "gst_minor": 9, "pass": {"n": 2}})",
                                  NVNoticeModel::Kind::pass);
    in.plusTax = true;
    // A web checkout leaves the wallet alone, so the row shows this current balance, 25000 as
    // ₹250.
    in.balanceNow = 25000;
    NVNoticeModel m = NoticeLines::model(in);
    EXPECT_FALSE(m.fromWallet);
    EXPECT_EQ(m.price, "₹49 + tax");
    EXPECT_EQ(m.rows[1].text, "Pay ₹49 + tax on the web. Your wallet stays at ₹250.");
    // The reply gives n but no max, and the row still counts out of 3.
    EXPECT_EQ(m.rows[2].figure, "2/3");
    EXPECT_EQ(m.rows[2].text, "Pass 2 of 3 today; then passes pause for 2 days.");
    EXPECT_EQ(m.reference, "NV·SPEND·I1");
    // The dollar line needs the dollar amount; without it, the generic one.
    EXPECT_EQ(m.payVia, "Paid on our web checkout.");
    in.razorpay = true;
    EXPECT_EQ(NoticeLines::model(in).payVia, "Paid on our web checkout (Razorpay).");
    // The dollar amount takes over from the Razorpay line although razorpay is still set. The
    // rupee price in it is without the tax note.
    in.intent.exactUsdMinor = 59;
    EXPECT_EQ(NoticeLines::model(in).payVia, "Charged as US$0.59 (about ₹49).");
    // Without a pass number the third row is left out, not shown empty.
    in.intent.passN.reset();
    EXPECT_EQ(NoticeLines::model(in).rows.size(), 2);

    NoticeLines::Input brk = input(R"({"intent_id": "b", "item": "break", "price": {"minor": 9900}})",
                                   NVNoticeModel::Kind::breakEarly);
    // A break has its own text and its own label for refusing.
    m = NoticeLines::model(brk);
    EXPECT_EQ(m.text, "Deep Focus break · ₹99");
    EXPECT_EQ(m.rows[2].text, "The break ends Deep Focus early.");
    EXPECT_EQ(m.noLabel, "Keep going");
}

TEST(NoticeLinesTest, TitleOnlyInEnglish)
{
    // The server's title is trimmed before use.
    NoticeLines::Input in = input(R"({"intent_id": "x", "warning": {"title": "  Big spend\n"}})");
    EXPECT_EQ(NoticeLines::model(in).title, "Big spend");
    // Only the plain code "en" takes the server's title; even en-GB gets the app's own wording.
    in.language = "en-GB";
    EXPECT_NE(NoticeLines::model(in).title, "Big spend");
    in.language = "en";
    // A title of nothing but white space counts as none, so the default returns.
    in.intent.warningTitle = " \n";
    EXPECT_EQ(NoticeLines::model(in).title, "Before you pay");
}

TEST(NoticeLinesTest, UnlockAndLapseOnBothClocks)
{
    // Lock and expiry count from the moment of showing. Shown 30 s after arrival, the usual 120 s
    // leave 90. In the last case the expiry is 15 s after arrival and already past, so it is
    // raised to the lock of 10. A warning of 3 becomes 5.
    const struct {
        const char* reply;
        double shownAfter;
        double lock;
        double expiry;
        qint64 warning;
    } cases[] = {
        {R"({"intent_id": "x", "warning": {"seconds": 3}})", 0, 5, 120, 5},
        {R"({"intent_id": "x", "warning": {"seconds": 8}})", 0, 8, 120, 8},
        {R"({"intent_id": "x", "warning": {"seconds": 10}})", 30, 10, 90, 10},
        {R"({"intent_id": "x", "warning": {"seconds": 10}, "expires_at": 15, "server_time": 0})", 30, 10, 10, 10},
    };
    for (const auto& c : cases) {
        NoticeLines::Input in = input(c.reply);
        // Both clocks move by the same amount; moving one alone would describe a changed wall
        // clock and not a later showing.
        in.shownAt = kNoticeArrived.addSecs(qint64(c.shownAfter));
        in.shownUptime = 100 + c.shownAfter;
        const NVNoticeModel m = NoticeLines::model(in);
        EXPECT_EQ(m.unlockAt, in.shownAt.addMSecs(qint64(c.lock * 1000))) << c.reply;
        EXPECT_EQ(m.expiresAt, in.shownAt.addMSecs(qint64(c.expiry * 1000))) << c.reply;
        // The same deadline on the uptime clock, which must agree with the wall time above.
        EXPECT_DOUBLE_EQ(*m.unlockUptime, in.shownUptime + c.lock) << c.reply;
        EXPECT_DOUBLE_EQ(*m.expiresUptime, in.shownUptime + c.expiry) << c.reply;
        EXPECT_EQ(m.warningSeconds, c.warning) << c.reply;
    }
}
