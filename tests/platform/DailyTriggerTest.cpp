/*
 * Tests the choice of the next daily moment with the static nextAfter(), then a live trigger under
 * a clock the test moves by hand. Timers still run in real time while Clock gives the invented
 * time, so the live test sets the clock and then lets the event loop turn.
 */
#include "platform/DailyTrigger.h"
#include "support/Patience.h"

#include "core/base/Clock.h"

#include <QTest>

#include <gtest/gtest.h>

using nv::Clock;
using nv::platform::DailyTrigger;

namespace {

// Reads ISO text with its own offset or Z, so the results do not depend on the machine's zone.
QDateTime utc(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    return t.toUTC();
}

// Makes Clock answer with `now` for as long as the guard lives; a test moves time by assigning to
// it. The source holds `this`, so the guard must stay where it was built.
struct ClockGuard {
    QDateTime now;
    ClockGuard(QDateTime start)
        : now(std::move(start))
    {
        Clock::setSource([this] { return now; });
    }
    ~ClockGuard() { Clock::reset(); }
};

} // namespace

TEST(DailyTriggerTest, NextMomentIsStrictlyLaterInTheGivenZone)
{
    const QTimeZone plusOne(3600);
    struct Case {
        const char* now;
        const char* due;
    } cases[] = {
        {"2026-05-04T19:59:00+01:00", "2026-05-04T20:00:00+01:00"},
        {"2026-05-04T20:00:00+01:00", "2026-05-05T20:00:00+01:00"}, // the moment itself is past
        {"2026-05-04T20:00:01+01:00", "2026-05-05T20:00:00+01:00"},
        {"2026-05-04T23:30:00+01:00", "2026-05-05T20:00:00+01:00"},
        {"2026-05-04T00:10:00+01:00", "2026-05-04T20:00:00+01:00"},
        {"2026-05-04T22:30:00Z", "2026-05-05T19:00:00Z"}, // already the next day in that zone
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyTrigger::nextAfter(utc(c.now), 20, 0, plusOne), utc(c.due)) << c.now;
}

TEST(DailyTriggerTest, FollowsTheLocalClockAcrossSummerTime)
{
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        GTEST_SKIP() << "no time zone data";
    // The clocks go forward in the night to 29 March: 20:00 is then 18:00 UTC.
    EXPECT_EQ(DailyTrigger::nextAfter(utc("2026-03-28T20:30:00+01:00"), 20, 0, berlin), utc("2026-03-29T18:00:00Z"));
    // The clocks go back that night, so 20:00 is 19:00 UTC instead of 18:00, and the next moment
    // comes 25 hours after the last.
    EXPECT_EQ(DailyTrigger::nextAfter(utc("2026-10-24T21:00:00+02:00"), 20, 0, berlin), utc("2026-10-25T19:00:00Z"));
}

TEST(DailyTriggerTest, FiresOnceWhenTheWallClockPassesAndThenWaitsForTheNextDay)
{
    ClockGuard clock(QDateTime::currentDateTimeUtc());
    int fired = 0;
    DailyTrigger trigger(20, 0, [&] { ++fired; });
    const QDateTime due = trigger.due();
    ASSERT_GT(due, clock.now);
    // A short cap on each wait makes the trigger look at the clock often. With one long wait until
    // the due moment it would not notice the clock being moved.
    trigger.setLongestWait(10);

    clock.now = due.addSecs(-60);
    QTest::qWait(60);
    EXPECT_EQ(fired, 0);

    // Asleep through three evenings: one notice on waking, not three.
    clock.now = due.addDays(3).addSecs(5);
    ASSERT_TRUE(nv::test::waitUntil([&] { return fired > 0; }, 2000));
    QTest::qWait(60);
    EXPECT_EQ(fired, 1);
    // Three days and five seconds on, the third day's moment is past as well, so the next is day
    // four.
    EXPECT_EQ(trigger.due(), due.addDays(4));
}
