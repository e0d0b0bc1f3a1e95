/*
 * Checks how a weekly report turns into labelled rows: their order, their wording, the spoken text
 * and the money mark. values() joins label and value, so one list comparison covers both the order
 * and the absence of further rows. The spoken text and the mark are then checked on single rows.
 */
#include "core/todaydesks/WeeklyReportRow.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A report with a week and no figures, so that each test adds just the ones its rows come from.
NVWeeklyReport bare()
{
    NVWeeklyReport r;
    r.week = QStringLiteral("2025-W50");
    return r;
}

QStringList values(const QList<WeeklyReportRow>& rows)
{
    QStringList out;
    for (const WeeklyReportRow& r : rows)
        out << r.label + u": " + r.value;
    return out;
}

} // namespace

TEST(WeeklyReportRowTest, AFullReportInOrder)
{
    NVWeeklyReport r = bare();
    r.complete = true;
    r.totalMinutes = 125;
    r.daysWithinLimit = 4;
    r.daysCounted = 6;
    r.stoppedAttempts = 3;
    r.stoppedReported = true;
    r.reclaimed = NVReclaimed{};
    r.reclaimed->reclaimedMinutes = 40;
    r.moneySpent = QStringLiteral("€1.50");
    r.walletMinutes = 15;
    r.bestDay = NVWeeklyReport::BestDay{QStringLiteral("2025-12-09"), 12};
    // The last field marks a locked day. One of the two is locked, which gives the singular "1
    // older day is hidden".
    r.days = {{QStringLiteral("2025-12-08"), 1, std::nullopt, std::nullopt, true},
              {QStringLiteral("2025-12-09"), 2, 12, true, false}};
    // The minutes are split into hours for reading: 125 becomes 2 h 5 min.
    const QList<WeeklyReportRow> rows = WeeklyReportRow::rows(r);
    EXPECT_EQ(values(rows), (QStringList{"Time used: 2 h 5 min", "Days within the limit: 4 of 6",
                                         "Shorts, Reels and TikTok refused: 3", "Won back: 40 min",
                                         "Paid: €1.50 · 15 min", "Best day: Tue 9 Dec · 12 min",
                                         "Days older than 7 days are kept on your account only.: 1 older day is hidden."}));
    // Row indexes follow the order just checked, so a row added higher up shifts them.
    EXPECT_EQ(rows[1].spoken, "4 of 6 days");
    EXPECT_EQ(rows[2].spoken, "3 times; none of them played");
    EXPECT_TRUE(rows[4].money);
    EXPECT_EQ(rows[4].spoken, std::nullopt);
    EXPECT_FALSE(rows[0].money);
}

TEST(WeeklyReportRowTest, MissingFiguresAndTheirStandIns)
{
    // Only the refused row, never a count the engine did not keep.
    NVWeeklyReport onlyRefused = bare();
    // A count of 5 is set on purpose: with stoppedReported false it must not show, and the row
    // says "Not counted".
    onlyRefused.stoppedAttempts = 5;
    onlyRefused.stoppedReported = false;
    const QList<WeeklyReportRow> one = WeeklyReportRow::rows(onlyRefused);
    EXPECT_EQ(values(one), QStringList{"Shorts, Reels and TikTok refused: Not counted"});
    EXPECT_EQ(one[0].spoken, "Not counted yet");

    NVWeeklyReport r = bare();
    r.totalMinutes = 30;
    // Zero counted days would read as "0 of 0", so words take its place and there is no spoken
    // text. The report is not marked complete either, hence "so far".
    r.daysWithinLimit = 0;
    r.daysCounted = 0;
    r.walletMinutes = 0;
    r.historyDays = 30;
    for (int i = 0; i < 3; ++i)
        r.days << NVWeeklyReport::Day{QStringLiteral("2025-12-0%1").arg(i + 1), i + 1, std::nullopt, std::nullopt, true};
    const QList<WeeklyReportRow> rows = WeeklyReportRow::rows(r);
    EXPECT_EQ(values(rows), (QStringList{"Time used so far: 30 min", "Days within the limit: No day counted yet",
                                         "Shorts, Reels and TikTok refused: Not counted", "Paid: 0 min",
                                         "Days older than 30 days are kept on your account only.: 3 older days are hidden."}));
    EXPECT_EQ(rows[1].spoken, std::nullopt);

    NVWeeklyReport moneyOnly = bare();
    moneyOnly.moneySpent = QStringLiteral("$2.00");
    // Zero minutes are left out beside an amount of money, whereas above, without money, they are
    // shown as "0 min".
    moneyOnly.walletMinutes = 0;
    EXPECT_EQ(WeeklyReportRow::rows(moneyOnly).last().value, "$2.00");
}
