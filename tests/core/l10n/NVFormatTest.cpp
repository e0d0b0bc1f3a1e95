/*
 * Pins the clock, date and duration texts against fixed moments and numbers. Moments are built in
 * UTC and read through a given zone, so the machine's own zone plays no part; the zone decides
 * both the hour and which day it is. Durations for reading round up to minutes, while countdowns
 * drop part seconds.
 */
#include "core/l10n/NVFormat.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace F = nv::NVFormat;

namespace {

// The two zones differ in kind: London changes its clocks in March and October, Kolkata stays at 5
// hours 30 minutes ahead of UTC.
const QTimeZone kLondon("Europe/London");
const QTimeZone kKolkata("Asia/Kolkata");

QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

} // namespace

TEST(NVFormatTest, DatesUseFixedEnglishNames)
{
    // Stops here if the system has no data for the zone, as each text below would then be wrong
    // for a reason of its own.
    ASSERT_TRUE(kLondon.isValid());
    const QDateTime t = utc(2025, 3, 5, 9, 7); // GMT in London on that day
    EXPECT_EQ(F::hhmm(t, kLondon), "09:07");
    EXPECT_EQ(F::weekdayDayMonth(t, kLondon), "Wednesday 5 March");
    EXPECT_EQ(F::dayMonthShort(t, kLondon), "5 Mar");
    EXPECT_EQ(F::weekdayShortDayMonth(t, kLondon), "Wed 5 Mar");
    EXPECT_EQ(F::weekdayShort(t, kLondon), "Wed");
    EXPECT_EQ(F::fullDate(t, kLondon), "Wednesday 5 March 2025");
    // September is "Sep", never "Sept".
    EXPECT_EQ(F::weekdayShortDayMonth(utc(2025, 9, 7, 12, 0), kLondon), "Sun 7 Sep");
    EXPECT_EQ(F::fullDate(utc(2025, 9, 7, 12, 0), kLondon), "Sunday 7 September 2025");
    // An invalid moment gives an empty text and not a made-up time.
    EXPECT_EQ(F::hhmm(QDateTime(), kLondon), "");
}

TEST(NVFormatTest, TheTimeZoneDecidesTheClockAndTheDay)
{
    // 23:30 UTC on Saturday 29 March is Sunday in Kolkata.
    const QDateTime t = utc(2025, 3, 29, 23, 30);
    EXPECT_EQ(F::weekdayShortDayMonth(t, kLondon), "Sat 29 Mar");
    EXPECT_EQ(F::weekdayShortDayMonth(t, kKolkata), "Sun 30 Mar");
    EXPECT_EQ(F::hhmm(t, kKolkata), "05:00");
    // London moves to summer time at 01:00 UTC on 30 March 2025.
    EXPECT_EQ(F::hhmm(utc(2025, 3, 30, 0, 59), kLondon), "00:59");
    // One minute after 00:59 the clock reads 02:00: the hour between is skipped.
    EXPECT_EQ(F::hhmm(utc(2025, 3, 30, 1, 0), kLondon), "02:00");
    // And back at 01:00 UTC on 26 October: 01:30 shows twice.
    EXPECT_EQ(F::hhmm(utc(2025, 10, 26, 0, 30), kLondon), "01:30");
    EXPECT_EQ(F::hhmm(utc(2025, 10, 26, 1, 30), kLondon), "01:30");
}

TEST(NVFormatTest, ClockOnNamesTheDayOfOtherDays)
{
    const QDateTime now = utc(2025, 3, 29, 22, 33); // 22:33 in London, 04:03 on the 30th in Kolkata
    EXPECT_EQ(F::clockOn(utc(2025, 3, 29, 22, 50), now, kLondon), "22:50");
    // The clocks go forward between the two moments, so 21:12 UTC is 22:12 in London, while
    // today's 22:50 above reads the same in both.
    EXPECT_EQ(F::clockOn(utc(2025, 3, 30, 21, 12), now, kLondon), "22:12 tomorrow");
    EXPECT_EQ(F::clockOn(utc(2025, 3, 31, 8, 0), now, kLondon), "09:00 on Mon 31 Mar");
    // 17:00 UTC is 22:30 on the 30th in Kolkata, where it is already the 30th now. By UTC days the
    // text would say tomorrow.
    EXPECT_EQ(F::clockOn(utc(2025, 3, 30, 17, 0), now, kKolkata), "22:30") << "the zone's day, not UTC's";
    EXPECT_EQ(F::clockOn(QDateTime(), now, kLondon), "");
}

TEST(NVFormatTest, SinceShowsTheDayOnlyForOtherDays)
{
    const QDateTime now = utc(2025, 3, 30, 12, 0);
    EXPECT_EQ(F::since(utc(2025, 3, 30, 8, 15), now, kLondon), "09:15");
    EXPECT_EQ(F::since(utc(2025, 3, 29, 22, 5), now, kLondon), "Sat 29 Mar, 22:05");
    // The zone's midnight, not UTC's, splits the days: 23:30 UTC on the 29th
    // is already the 30th in Kolkata.
    EXPECT_EQ(F::since(utc(2025, 3, 29, 23, 30), now, kKolkata), "05:00");
    // The summer-time day has 23 hours; its first minute is still that day.
    EXPECT_EQ(F::since(utc(2025, 3, 30, 0, 0), utc(2025, 3, 30, 22, 59), kLondon), "00:00");
    // 22:59 UTC is 23:59 in summer time, still the 30th; one minute later it is midnight and the
    // same moment needs its day. Taking a day as 24 hours from its start would get this wrong.
    EXPECT_EQ(F::since(utc(2025, 3, 30, 0, 0), utc(2025, 3, 30, 23, 0), kLondon), "Sun 30 Mar, 00:00");
    // A day of another year reads as any other day: no year.
    EXPECT_EQ(F::since(utc(2023, 11, 14, 10, 0), now, kLondon), "Tue 14 Nov, 10:00");
    EXPECT_EQ(F::since(utc(2024, 12, 31, 23, 30), utc(2025, 1, 1, 9, 0), kLondon), "Tue 31 Dec, 23:30");
}

TEST(NVFormatTest, DurationsCountMinutesUp)
{
    struct Case {
        double seconds;
        const char* duration;
        const char* words;
    };
    // A begun minute counts as a whole one: 3601 seconds is 61 minutes and reads as 1 h 1 min, the
    // same as 3660. A part that is zero is left out, unless the whole is zero. Negative and
    // non-finite values read as zero.
    const Case cases[] = {
        {0, "0 min", "0 minutes"},
        {1, "1 min", "1 minute"},
        {90, "2 min", "2 minutes"},
        {3600, "1 h", "1 hour"},
        {3601, "1 h 1 min", "1 hour 1 minute"},
        {3660, "1 h 1 min", "1 hour 1 minute"},
        {7260, "2 h 1 min", "2 hours 1 minute"},
        {7200, "2 h", "2 hours"},
        {-50, "0 min", "0 minutes"},
        {std::numeric_limits<double>::quiet_NaN(), "0 min", "0 minutes"},
        {std::numeric_limits<double>::infinity(), "0 min", "0 minutes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(F::duration(c.seconds), c.duration) << c.seconds;
        EXPECT_EQ(F::durationWords(c.seconds), c.words) << c.seconds;
    }
    // Far beyond what a 64-bit integer holds; the wording is left open and only some text is asked
    // for.
    EXPECT_FALSE(F::duration(1e300).isEmpty());
}

TEST(NVFormatTest, CountdownsCountWholeSeconds)
{
    struct Case {
        double seconds;
        const char* words;
        const char* ms;
        const char* msShort;
    };
    // Part seconds are dropped, so 65.9 shows 1:05. Minutes don't turn into hours: 3725 is 62
    // times 60 plus 5 and reads 62:05. The words leave out a part that is zero, but zero itself
    // still says minutes. The two clock forms differ only in padding the minutes to two digits.
    const Case cases[] = {
        {0, "0 minutes", "00:00", "0:00"},
        {30, "30 seconds", "00:30", "0:30"},
        {1.9, "1 second", "00:01", "0:01"},
        {61, "1 minute 1 second", "01:01", "1:01"},
        {65.9, "1 minute 5 seconds", "01:05", "1:05"},
        {125, "2 minutes 5 seconds", "02:05", "2:05"},
        {3600, "60 minutes", "60:00", "60:00"},
        {3725, "62 minutes 5 seconds", "62:05", "62:05"},
        {-5, "0 minutes", "00:00", "0:00"},
        {std::numeric_limits<double>::quiet_NaN(), "0 minutes", "00:00", "0:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(F::words(c.seconds), c.words) << c.seconds;
        EXPECT_EQ(F::ms(c.seconds), c.ms) << c.seconds;
        EXPECT_EQ(F::msShort(c.seconds), c.msShort) << c.seconds;
    }
}
