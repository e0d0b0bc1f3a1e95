/*
 * Checks the summary of last month's spending, which is offered only when the loaded rows add up
 * to the total the server reports. A Summary fixture holds inputs that do produce one; each test
 * copies it, changes a field where needed and calls make(). The last test covers monthStart, which
 * turns the month text into the first moment of that month.
 */
#include "core/l10n/NVText.h"
#include "core/money/MonthSummaryData.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

namespace {

const QTimeZone utc = QTimeZone::utc();

// Noon UTC keeps each date well clear of a month boundary.
QDateTime on(int month, int day)
{
    return QDateTime(QDate(2026, month, day), QTime(12, 0), utc);
}

MoneyRow spend(const QString& id, std::optional<QString> item, qint64 amount, const QDateTime& at, bool returned = false)
{
    MoneyRow r;
    r.id = id;
    r.kind = QStringLiteral("spend");
    r.item = item;
    r.amountMinor = amount;
    r.at = at;
    r.returned = returned;
    return r;
}

// The counted rows add up to the server's figure: 500 + 300 + 700 = 1500. Changing a row or
// spentMinor alone breaks that match, and make() then returns nothing.
struct Summary {
    WalletInfo wallet;
    QList<MoneyRow> rows{spend("b", "break", -500, on(2, 3)), spend("p", "pass.15", -300, on(2, 10)),
                         spend("m", "minutes.10", -700, on(2, 28)),
                         // Returned, or in the month after: neither counts.
                         spend("r", "minutes.5", -200, on(2, 20), true), spend("n", "minutes.5", -900, on(3, 1))};
    bool complete = true;
    // 7 March is still inside the time the summary is offered; the changes below show that 8 March
    // is not.
    QDateTime now = on(3, 7);
    QSet<QString> seen;

    Summary()
    {
        wallet.currency = {QStringLiteral("INR"), 2, QStringLiteral("₹")};
        wallet.lastMonth = WalletInfo::LastMonth{QStringLiteral("2026-02"), 1500, 40};
    }
    std::optional<MonthSummaryData> make() const
    {
        return MonthSummaryData::make(wallet, rows, complete, now, seen, QStringLiteral("en"), QCalendar(), utc);
    }
};

} // namespace

TEST(MonthSummaryDataTest, LastMonthSplitsIntoBreaksPassesAndMinutes)
{
    const Summary s;
    const auto d = s.make();
    ASSERT_TRUE(d);
    const MoneyCurrency& c = s.wallet.currency;
    EXPECT_EQ(d->month, "2026-02");
    // The order of the arguments is month name, total, breaks, passes, minutes.
    EXPECT_EQ(d->text, nv::tr(QStringLiteral("wallet.monthSummary"), QStringLiteral("February"), c.text(1500),
                              c.text(500), c.text(300), c.text(700), inLanguage("en")));
    EXPECT_EQ(d->done, nv::tr(QStringLiteral("common.done"), inLanguage("en")));
}

TEST(MonthSummaryDataTest, OfferedOnlyWhileEverythingHolds)
{
    // Each change spoils one condition of a summary that would otherwise be made. The two added
    // spends raise the server total to 1600, but breaks, passes and minutes still come to 1500, so
    // the split would not cover the total.
    const std::function<void(Summary&)> changes[] = {
        [](Summary& s) { s.now = on(3, 8); },
        [](Summary& s) { s.seen = {"2026-02"}; },
        [](Summary& s) { s.complete = false; },
        [](Summary& s) { s.wallet.walletActive = false; },
        [](Summary& s) { s.wallet.lastMonth->spentMinor = 0; },
        [](Summary& s) { s.wallet.lastMonth.reset(); },
        [](Summary& s) { s.wallet.lastMonth->month = "2026-02-01"; },
        [](Summary& s) { s.wallet.lastMonth->month = "2026-feb"; },
        // A spend without an item, or of another kind, leaves the sums short.
        [](Summary& s) { s.rows << spend("x", std::nullopt, -100, on(2, 5)); s.wallet.lastMonth->spentMinor = 1600; },
        [](Summary& s) { s.rows << spend("y", "gift.1", -100, on(2, 5)); s.wallet.lastMonth->spentMinor = 1600; },
        // Server amounts past the range never wrap into a match.
        [](Summary& s) {
            // Adding -1 to the lowest qint64, or negating it, has no result that fits, so the sum
            // has to be given up and not compared with 1500.
            s.rows = {spend("a", "break", std::numeric_limits<qint64>::min(), on(2, 5)),
                      spend("b", "break", -1, on(2, 5))};
        },
    };
    int i = 0;
    for (const auto& change : changes) {
        // A fresh Summary for each change, so that a refusal comes from that change alone.
        Summary s;
        change(s);
        EXPECT_FALSE(s.make()) << "change " << i;
        ++i;
    }
    Summary leadingZero;
    // A month without its leading zero still reads as February.
    leadingZero.wallet.lastMonth->month = "2026-2";
    EXPECT_TRUE(leadingZero.make());
}

TEST(MonthSummaryDataTest, MonthStartReadsYearAndMonth)
{
    EXPECT_EQ(MonthSummaryData::monthStart("2026-02", QCalendar(), utc), QDateTime(QDate(2026, 2, 1), QTime(0, 0), utc));
    // The doubled dash is tolerated and gives the same month. A third part, text that is no
    // number, or month 13 gives nothing.
    EXPECT_EQ(MonthSummaryData::monthStart("2026--2", QCalendar(), utc), QDateTime(QDate(2026, 2, 1), QTime(0, 0), utc));
    for (const char* bad : {"2026", "2026-02-03", "x-y", "2026-13", ""})
        EXPECT_FALSE(MonthSummaryData::monthStart(QString::fromLatin1(bad), QCalendar(), utc)) << bad;
}
