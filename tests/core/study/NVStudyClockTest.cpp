/*
 * Checks the step from instants to wall-clock time in a zone and back, mostly around clock
 * changes. Instants are seconds since the epoch, and the expected ones are written in UTC, so they
 * do not lean on the conversion under test. The last test joins zones with a week mask to find the
 * next minute whose byte meets a condition.
 */
#include "core/study/NVStudyClock.h"

#include "tests/support/JsonText.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nv::nvstudy_clock_test {
namespace {

using namespace NVStudy;

qint64 utc(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc()).toSecsSinceEpoch();
}

const QTimeZone berlin = zone(QJsonValue(QStringLiteral("Europe/Berlin")));

TEST(StudyClock, ZonesFallBackToUTCAlone)
{
    EXPECT_EQ(berlin.id(), "Europe/Berlin");
    // An empty name, an unknown name, a number, null and an absent value all end in UTC, so
    // callers get a usable zone.
    for (const QJsonValue& v : {QJsonValue(QString()), QJsonValue(QStringLiteral("Mars/Base")), QJsonValue(5),
                                QJsonValue(QJsonValue::Null), test::absent})
        EXPECT_EQ(zone(v).id(), "UTC");
}

TEST(StudyClock, LocalTimesAndDayStarts)
{
    // Weekdays run from 1 for Monday to 7 for Sunday; the epoch fell on a Thursday, 4.
    EXPECT_EQ(localTime(0, zone({})), (LocalTime{"1970-01-01", 0, 0, 4}));
    EXPECT_EQ(localTime(utc(2025, 3, 30, 12), berlin).weekday, 7);
    EXPECT_EQ(localTime(utc(2025, 3, 31, 12), berlin).weekday, 1);
    EXPECT_EQ(nextDayStart(0, zone({})), 86400);
    EXPECT_EQ(nextDayStart(86399, zone({})), 86400);
}

TEST(StudyClock, DayEndsOnChangeDaysAndSkippedDays)
{
    // Midnight after the spring change is 22:00 UTC at two hours' offset; after the autumn change
    // it is 23:00 at one.
    EXPECT_EQ(dayEndOf("2025-03-30", berlin), utc(2025, 3, 30, 22)); // 23-hour day
    EXPECT_EQ(dayEndOf("2025-10-26", berlin), utc(2025, 10, 26, 23)); // 25-hour day
    // Samoa skipped 2011-12-30 entirely.
    EXPECT_EQ(dayEndOf("2011-12-30", zone(QJsonValue(QStringLiteral("Pacific/Apia")))), utc(2011, 12, 31, 0));
}

TEST(StudyClock, OffsetChangesAreFoundToTheMinute)
{
    EXPECT_EQ(offsetChanges(utc(2025, 3, 29, 23), utc(2025, 3, 30, 22), berlin), QList<qint64>{utc(2025, 3, 30, 1)});
    EXPECT_EQ(offsetMinutes(utc(2025, 3, 30, 0), berlin), 60);
    EXPECT_EQ(offsetMinutes(utc(2025, 3, 30, 2), berlin), 120);
    EXPECT_TRUE(offsetChanges(utc(2025, 5, 1, 0), utc(2025, 5, 3, 0), berlin).isEmpty());
    // A range that runs backwards gives an empty list.
    EXPECT_TRUE(offsetChanges(utc(2025, 5, 3, 0), utc(2025, 5, 1, 0), berlin).isEmpty());
}

TEST(StudyClock, MinuteSearchFollowsTheWallClock)
{
    const Mask sundayTwoToThree = maskOf({{{{7}, "02:00", "03:00", true, false, false}}, {}});
    auto set = [](quint8 b) { return b != 0; };
    auto free = [](quint8 b) { return b == 0; };
    // 02:00-02:59 does not exist on 2025-03-30: the next Sunday's window.
    EXPECT_EQ(nextInstant(sundayTwoToThree, utc(2025, 3, 30, 0, 30), berlin, set), utc(2025, 4, 6, 0));
    // On 2025-10-26 the hour repeats: the window ends at 03:00 winter time.
    EXPECT_EQ(nextInstant(sundayTwoToThree, utc(2025, 10, 26, 0, 10), berlin, free), utc(2025, 10, 26, 2));
    // With no minute set, the search must stop and give nullopt.
    EXPECT_EQ(nextInstant(Mask(kWeekMinutes, '\0'), 0, berlin, set), std::nullopt);
    // A whole minute is never its own next minute.
    const Mask all(kWeekMinutes, char(8));
    EXPECT_EQ(nextInstant(all, 120, zone({}), set), 180);
}

} // namespace
} // namespace nv::nvstudy_clock_test
