/*
 * Checks a timer that fires at listed moments and, if an interval is given, on ticks counted from
 * its start. The first two tests run on the real clock with short delays, while the third supplies
 * its own clock to stage a sleep. In each, pending tells what comes next and the moment signal
 * carries the time it stands for.
 */
#include "gui/kit/V3MomentsTimer.h"

#include <QSignalSpy>

#include <QTimeZone>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(V3MomentsTimerTest, FiresAtTheMomentThenOnTheInterval)
{
    V3MomentsTimer timer;
    QSignalSpy fired(&timer, &V3MomentsTimer::moment);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const QDateTime soon = start.addMSecs(80);
    timer.start({1, {soon}});
    EXPECT_EQ(timer.pending(), soon);
    ASSERT_TRUE(fired.wait(2000));
    EXPECT_EQ(fired.first().first().toDateTime(), soon);
    EXPECT_GE(QDateTime::currentDateTimeUtc(), soon);
    // Next comes the first tick after the start.
    EXPECT_NEAR(double(start.msecsTo(timer.pending())), 1000, 20);
    timer.stop();
    EXPECT_FALSE(timer.isActive());
}

TEST(V3MomentsTimerTest, MomentsAloneFireOnceEachThenLeaveNoTimer)
{
    V3MomentsTimer timer;
    QSignalSpy fired(&timer, &V3MomentsTimer::moment);
    const QDateTime soon = QDateTime::currentDateTimeUtc().addMSecs(60);
    timer.start(V3MomentsSchedule::only({soon}));
    EXPECT_EQ(timer.pending(), soon) << "the start itself is no moment to skip";
    ASSERT_TRUE(fired.wait(2000));
    EXPECT_EQ(fired.first().first().toDateTime(), soon);
    EXPECT_FALSE(timer.isActive());
    timer.start(V3MomentsSchedule::only({}));
    EXPECT_FALSE(timer.isActive());
}

TEST(V3MomentsTimerTest, AfterASleepItRedrawsOnceAndGoesOnFromThen)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    const QDateTime woke = start.addSecs(3600 + 7);
    int calls = 0;
    // The clock jumps an hour between reading the schedule and arming the timer.
    V3MomentsTimer timer(nullptr, [&] { return ++calls == 1 ? start : woke; });
    QSignalSpy fired(&timer, &V3MomentsTimer::moment);
    timer.start({30, {start.addSecs(10)}});
    EXPECT_EQ(timer.pending(), woke);
    ASSERT_TRUE(fired.wait(2000));
    EXPECT_EQ(fired.first().first().toDateTime(), woke);
    // Waking comes 3607 seconds after the start; 120 ticks of 30 make 3600, so the next is at
    // 3630.
    EXPECT_EQ(timer.pending(), start.addSecs(3630)); // the next tick to come, none of the missed ones
    timer.stop();
}

} // namespace
} // namespace nv
