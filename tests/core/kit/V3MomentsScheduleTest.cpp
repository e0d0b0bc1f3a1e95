/*
 * Checks the times a schedule hands out: regular ticks from a start, extra moments merged between
 * them, or moments alone. Entries is a cursor, so each call to next() moves it on, and an invalid
 * time marks the end.
 */
#include "core/kit/V3MomentsSchedule.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

namespace nv {
namespace {

const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

QDateTime at(double seconds) { return kStart.addMSecs(qint64(seconds * 1000)); }

QList<double> firstOffsets(const V3MomentsSchedule& schedule, int count)
{
    // With ticks the sequence has no end in these cases, so the caller sets the count. An invalid
    // time would read as offset 0.
    V3MomentsSchedule::Entries entries = schedule.entries(kStart);
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out << kStart.msecsTo(entries.next()) / 1000.0;
    return out;
}

TEST(V3MomentsScheduleTest, TicksAndMomentsComeInOrder)
{
    using L = QList<double>;
    // A moment does not shift the ticks: with 2.5 seconds and a moment at 3, the next tick is
    // still 5.
    const struct {
        double interval;
        QList<QDateTime> moments;
        QList<double> expected;
    } cases[] = {
        {30, {}, L{0, 30, 60, 90}},
        {30, {at(45), at(10)}, L{0, 10, 30, 45, 60}}, // moments sorted, each before the next tick
        {30, {at(30)}, L{0, 30, 30, 60}},              // a moment equal to a tick comes just before it
        {30, {at(0), at(-5)}, L{0, 30, 60}},           // none after the start: a plain interval
        {0, {}, L{0, 1, 2, 3}},                        // under a second ticks every second
        {std::nan(""), {}, L{0, 1, 2}},
        {2.5, {at(3)}, L{0, 2.5, 3, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstOffsets({c.interval, c.moments}, int(c.expected.size())), c.expected) << c.interval;
}

TEST(V3MomentsScheduleTest, DeepFocusTicksEveryHalfMinuteAndJustAfterTheCancelWindow)
{
    EXPECT_EQ(firstOffsets(V3MomentsSchedule::deep(std::nullopt, {std::nullopt}), 3), (QList<double>{0, 30, 60}));
    // The first argument gives a moment a quarter second later, 12 becoming 12.25, while the
    // listed 40 is kept exactly; empty optionals are skipped.
    EXPECT_EQ(firstOffsets(V3MomentsSchedule::deep(at(12), {std::nullopt, at(40)}), 5),
              (QList<double>{0, 12.25, 30, 40, 60}));
}

TEST(V3MomentsScheduleTest, MomentsAloneEndWithNothingToWaitFor)
{
    // Without ticks the start itself is not an entry, and the moment before it is dropped.
    V3MomentsSchedule::Entries entries = V3MomentsSchedule::only({at(40), std::nullopt, at(12), at(-3)}).entries(kStart);
    EXPECT_EQ(entries.next(), at(12));
    EXPECT_EQ(entries.next(), at(40));
    EXPECT_FALSE(entries.next().isValid()) << "no tick follows";
    EXPECT_FALSE(V3MomentsSchedule::only({}).entries(kStart).next().isValid());
}

} // namespace
} // namespace nv
