/*
 * Feeds hand-made days, limits and a fixed noon to the chart model and checks the bars, the limit
 * line and the scale that come out. Usage and caps go in as seconds and come out as whole minutes.
 * The first test follows a normal week up to today, the second tries rounding, unusable input,
 * empty input and another language.
 */
#include "core/scene/StreakChartModel.h"

#include "core/l10n/QuobiVoice.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

namespace {

DayUsage day(const char* id, double yt, double ig = 0, double vert = 0)
{
    DayUsage d;
    d.id = QLatin1String(id);
    d.yt = yt;
    d.ig = ig;
    d.vert = vert;
    return d;
}

LimitSet limits(double yt, double ig)
{
    LimitSet l;
    l.yt.daily = yt;
    l.ig.daily = ig;
    return l;
}

// Noon in the system's own zone keeps the local date at 10 March wherever the tests run.
const QDateTime kToday(QDate(2027, 3, 10), QTime(12, 0), QTimeZone::systemTimeZone());

} // namespace

TEST(StreakChartModelTest, BarsOverDaysTodayAndTheLimit)
{
    QList<DayUsage> week;
    // Ids run from 2027-03-02 to 2027-03-10 with 1 to 9 minutes each. The temporary byte array
    // lives until the statement ends, long enough for day() to read the pointer.
    for (int d = 1; d <= 9; ++d)
        week << day(QString(QStringLiteral("2027-03-%1")).arg(d + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(), 60 * d);
    week[7].flaggedOver = true;              // 9 March: over by the engine's word alone
    week[8] = day("2027-03-10", 1800, 0, 600); // today: Shorts count in the minutes, not in over
    const StreakChartModel m(week, limits(1800, 1800), kToday, QStringLiteral("en"));
    ASSERT_EQ(m.bars.size(), 7) << "the last seven";
    EXPECT_EQ(m.bars.first().id, QStringLiteral("2027-03-04"));
    EXPECT_EQ(m.limitMinutes, 60);
    EXPECT_EQ(QuobiVoice::say(m.limitWords(), QStringLiteral("en")), QStringLiteral("both limits together 60 min"))
        << "two 30-minute limits are not one limit of 60";
    // The scale takes the higher of the limit and the tallest bar: 60 against today's 40 here, but
    // 120 against 60 for the 7200-second day in the next test.
    EXPECT_EQ(m.top(), 60);
    EXPECT_TRUE(m.bars[5].over);
    const StreakChartModel::Bar& today = m.bars.last();
    EXPECT_TRUE(today.isToday);
    EXPECT_EQ(today.minutes, 40);
    EXPECT_TRUE(today.over) << "exactly at the YouTube cap counts as over";
    EXPECT_EQ(m.bars[0].weekday, QStringLiteral("T")) << "4 March 2027 is a Thursday";
    EXPECT_TRUE(StreakChartModel::spoken(today, QStringLiteral("en")).startsWith(QStringLiteral("Today: 40 ")))
        << StreakChartModel::spoken(today, QStringLiteral("en")).toStdString();
    EXPECT_FALSE(m.bars[1].over);
}

TEST(StreakChartModelTest, RoundingScaleAndOutsideNumbers)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const StreakChartModel m({day("2027-03-08", 29), day("2027-03-09", 30), day("bad", inf, nan, 1e300)},
                             limits(0, 0), kToday, QStringLiteral("en"));
    ASSERT_EQ(m.bars.size(), 3);
    EXPECT_EQ(m.bars[0].minutes, 0);
    EXPECT_EQ(m.bars[1].minutes, 1) << "halves round up";
    EXPECT_GE(m.bars[2].minutes, 0);
    EXPECT_LE(m.bars[2].minutes, 10'000'000) << "clamped, never undefined";
    EXPECT_TRUE(m.bars[2].weekday.isEmpty());
    // With no days and no limit the top is still 1, so a height divided by it stays defined.
    EXPECT_EQ(StreakChartModel({}, limits(0, 0), kToday, QStringLiteral("en")).top(), 1);
    EXPECT_EQ(StreakChartModel({day("2027-03-08", 7200)}, limits(1800, 1800), kToday, QStringLiteral("en")).top(), 120);
    const StreakChartModel hindi({day("2027-03-08", 60)}, limits(900, 900), kToday, QStringLiteral("hi"));
    // 8 March 2027 is a Monday, so an English letter showing through would be "M".
    EXPECT_NE(hindi.bars[0].weekday, QStringLiteral("M"));
    EXPECT_FALSE(hindi.bars[0].weekday.isEmpty());
}
