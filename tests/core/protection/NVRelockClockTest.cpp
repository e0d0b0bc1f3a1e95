/*
 * Checks when a deep session ends and that a timer set for a moment fires once, never early and
 * never inside the call that created it.
 */
#include "core/protection/NVRelockClock.h"
#include "support/Patience.h"

#include "core/base/Clock.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVRelockClockTest, DeepEdge)
{
    const QDateTime a = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const QDateTime b = a.addSecs(60);
    V3DeepState s;
    s.untilAt = a;
    s.localEndAt = b;
    EXPECT_FALSE(NVRelockClock::deepEdge(s)) << "no session, no edge";
    s.active = true;
    // With both ends set, untilAt wins although localEndAt is later; localEndAt is the fallback.
    EXPECT_EQ(NVRelockClock::deepEdge(s), a);
    s.untilAt.reset();
    EXPECT_EQ(NVRelockClock::deepEdge(s), b);
    s.localEndAt.reset();
    EXPECT_FALSE(NVRelockClock::deepEdge(s));
}

TEST(NVRelockClockTest, FiresOnceAtTheMomentAndNeverEarly)
{
    QObject owner;
    int past = 0;
    int soon = 0;
    int far = 0;
    // This moment is an hour past, yet the callback waits for the event loop.
    QPointer<QTimer> once = NVRelockClock::timer(Clock::now().addSecs(-3600), &owner, [&] { ++past; });
    const QDateTime soonAt = Clock::now().addMSecs(300);
    QDateTime ranAt;
    NVRelockClock::timer(soonAt, &owner, [&] {
        ++soon;
        ranAt = Clock::now();
    });
    // 400 days is 34,560,000,000 ms, far above the 2,147,483,647 ms an int interval can hold.
    QTimer* farTimer = NVRelockClock::timer(Clock::now().addDays(400), &owner, [&] { ++far; });

    EXPECT_EQ(past, 0) << "not inside the caller's own work";
    ASSERT_TRUE(nv::test::waitUntil([&] { return past == 1; }, 500));
    ASSERT_TRUE(nv::test::waitUntil([&] { return soon == 1; }, 2000));
    EXPECT_GE(ranAt, soonAt);
    // Extra time in which a second firing would show up.
    QTest::qWait(100);
    EXPECT_EQ(past, 1);
    EXPECT_EQ(soon, 1);
    EXPECT_TRUE(once.isNull()) << "a fired timer cleans up after itself";

    // A moment beyond what one timer interval holds is still waited for.
    EXPECT_EQ(far, 0);
    ASSERT_TRUE(farTimer->isActive());
    // Deleting the timer cancels the wait.
    delete farTimer;
    QTest::qWait(20);
    EXPECT_EQ(far, 0);
}
