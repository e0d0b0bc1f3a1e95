/*
 * Checks that a fake clock rules nv::Clock while it lives and that system time returns afterwards.
 */
#include "core/base/Clock.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

TEST(ClockTest, AFakeClockMovesOnlyWhenTold)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    {
        nv::test::FakeClock clock(start);
        EXPECT_EQ(nv::Clock::now(), start);
        clock.advance(1.5);
        EXPECT_DOUBLE_EQ(nv::Clock::nowSeconds(), 1'000'001.5);
    }
    // The fake start lies in January 1970, so a clock still stuck there would fail this by
    // decades.
    EXPECT_GT(nv::Clock::now(), start.addYears(20));
    // The system's seconds, as the system's date gives them.
    const double before = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const double seconds = nv::Clock::nowSeconds();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, double(nv::Clock::now().toMSecsSinceEpoch()) / 1000.0);
}
