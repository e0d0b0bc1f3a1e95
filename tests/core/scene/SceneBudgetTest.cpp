/*
 * Checks the path from frame dates to a performance event: the recorder turns dates into
 * millisecond gaps, p95() reduces them to one figure, and the budget sends that figure and empties
 * the recorder. A figure needs at least thirty gaps. Frame dates are passed in by the tests, while
 * the wait between events follows the fake clock.
 */
#include "core/scene/SceneBudget.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC);
}

TEST(SceneBudgetTest, TheRecorderKeepsOnlyFrameIntervals)
{
    SceneFrameRecorder r;
    r.note(t0);
    r.note(t0.addMSecs(17));
    r.note(t0.addMSecs(17));          // the same date
    r.note(t0.addMSecs(267));         // a quarter second: kept
    r.note(t0.addMSecs(518));         // 0.251 s: a pause
    EXPECT_EQ(r.deltas, (QList<double>{17, 250}));
    // The first of these adds 82 ms (600 - 518) and the other 699 add 16 ms each, making 702 gaps
    // with the two above; the list stops at 600.
    for (int i = 0; i < 700; ++i)
        r.note(t0.addMSecs(600 + i * 16));
    EXPECT_EQ(r.deltas.size(), 600);
}

TEST(SceneBudgetTest, NinetyFifthPercentile)
{
    const auto p95 = [](QList<double> deltas) {
        SceneFrameRecorder r;
        r.deltas = std::move(deltas);
        return r.p95();
    };
    QList<double> thirty(29, 10.0);
    thirty.append(50.04);
    // The ranks tested here fit ceil(0.95 * n) - 1 on the sorted gaps: 28.5 goes up to 29, giving
    // index 28, so the one slow frame at index 29 is left out.
    EXPECT_EQ(p95(thirty), 10.0) << "index 28 of 30";
    EXPECT_FALSE(p95(QList<double>(29, 10.0)));
    QList<double> forty;
    for (int i = 0; i < 40; ++i)
        forty.append(i);
    EXPECT_EQ(p95(forty), 37.0);
    QList<double> many;
    for (int i = 0; i < 600; ++i)
        many.append(i);
    EXPECT_EQ(p95(many), 569.0);
    EXPECT_EQ(p95(QList<double>(30, 16.6666)), 16.7);
    EXPECT_EQ(p95(QList<double>(30, 16.64)), 16.6);
}

TEST(SceneBudgetTest, ReportsAtMostOnceAMinuteAndOnlyWhenAllowed)
{
    test::FakeClock clock(t0);
    bool allowed = false;
    QList<NVAppDiagEvent> sent;
    SceneBudget budget({[&] { return allowed; }, [&](const NVAppDiagEvent& e) { sent.append(e); }});
    const auto ticks = [&](int from, int n) {
        for (int i = from; i < from + n; ++i)
            budget.frame(t0.addMSecs(i * 20));
    };
    ticks(0, 50);
    EXPECT_TRUE(budget.recorder().deltas.isEmpty()) << "diagnostics not allowed";
    allowed = true;
    // Thirty frames make 29 gaps. The 1020 ms since frame 49 would not count in any case, being
    // longer than a quarter second.
    ticks(100, 30);
    EXPECT_TRUE(sent.isEmpty()) << "29 intervals";
    ticks(130, 1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].name, QStringLiteral("scene_frame_ms"));
    EXPECT_EQ(sent[0].component, QStringLiteral("budget"));
    EXPECT_EQ(sent[0].kind, NVAppDiagEvent::Kind::perf);
    EXPECT_EQ(sent[0].attrs.value(QStringLiteral("count")).toDouble(), 20.0);
    EXPECT_TRUE(budget.recorder().deltas.isEmpty());
    ticks(200, 100);
    EXPECT_EQ(sent.size(), 1) << "within the minute";
    // Frame 300 comes just 20 ms after frame 299; moving the clock past the minute is what lets
    // the second event go out.
    clock.set(t0.addSecs(61));
    ticks(300, 1);
    EXPECT_EQ(sent.size(), 2);
}
