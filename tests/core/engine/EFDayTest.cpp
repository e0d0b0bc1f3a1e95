/*
 * Checks how dates are put into words, both with a distance from today and by pattern. Times are
 * built in the machine's own zone, and the one fixed instant is compared with Qt's local
 * conversion, so the tests hold in any zone.
 */
#include "core/engine/EFDay.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
QDateTime local(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}
} // namespace

TEST(EFDayTest, FutureDaysInWords)
{
    // Distance is counted in calendar days, not in spans of 24 hours: from 10:00 on the 12th, 9:00
    // on the 14th is 47 hours away yet "in 2 days". A day already past keeps its own date but
    // reads as today.
    const QDateTime now = local(2025, 3, 12, 10, 0);
    EXPECT_EQ(EFDay::dayOnly(local(2025, 3, 14, 9), now), "Friday 14 March (in 2 days)");
    EXPECT_EQ(EFDay::dayOnly(local(2025, 3, 12, 23, 59), now), "Wednesday 12 March (today)");
    EXPECT_EQ(EFDay::dayOnly(local(2025, 3, 11, 8), now), "Tuesday 11 March (today)");
    EXPECT_EQ(EFDay::dayOnly(local(2025, 3, 13, 0, 1), now), "Thursday 13 March (tomorrow)");
    EXPECT_EQ(EFDay::dayOnly(local(2025, 3, 17, 0, 1), now), "Monday 17 March (in 5 days)");
    EXPECT_EQ(EFDay::dayOnly(local(2025, 3, 17, 23, 59), now), "Monday 17 March (in 5 days)");
    // Across a month and a year.
    EXPECT_EQ(EFDay::dayOnly(local(2026, 1, 2), local(2025, 12, 31)), "Friday 2 January (in 2 days)");
}

TEST(EFDayTest, PatternsAreWrittenInBritishEnglishAndLocalTime)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1793952000 + 5 * 3600 + 7 * 60, Qt::UTC);
    EXPECT_EQ(EFDay::format(at, "HH:mm"), at.toLocalTime().toString("HH:mm"));
    EXPECT_EQ(EFDay::format(local(2026, 11, 6), "d MMMM yyyy"), "6 November 2026");
    // EEEE is not a day name in Qt's own patterns, which use dddd, so this text cannot simply be
    // passed on to QDateTime::toString.
    EXPECT_EQ(EFDay::format(local(2026, 11, 6), "EEEE d MMMM"), "Friday 6 November");
    EXPECT_EQ(EFDay::format(local(2026, 11, 6, 21, 5), "h:mm a"), "9:05 pm");
}
