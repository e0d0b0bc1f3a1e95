/*
 * Checks what the streak page shows for a given streak, best and date: the clamped numbers, the
 * milestones with their picture, the month's calendar cells and the weekday headers. The page
 * model is built whole for the milestones, while the calendar and headers are called as static
 * functions with their own clock, zone or language. A streak counts today as its first day and
 * runs backwards, which fixes where the free and missed cells fall.
 */
#include "core/scene/StreakPageModel.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
using StreakArg = QuobiWords::Arg;
using CellKind = StreakDayCell::Kind;
} // namespace

TEST(StreakPageModelTest, Milestones)
{
    // A negative streak shows as 0, and the best is never below the current streak: 7 with a
    // stored best of 4 shows 7. A milestone is done on the day it is reached, so at 7 the next one
    // is already 14. The picture changes between 13 and 14.
    const struct {
        qint64 streak, best;
        int shownStreak, shownBest, next;
        QList<int> done;
        const char* sky;
    } cases[] = {
        {-5, 2, 0, 2, 3, {}, "quobi_08_flying_free"},
        {7, 4, 7, 7, 14, {3, 7}, "quobi_08_flying_free"},
        {13, 13, 13, 13, 14, {3, 7}, "quobi_08_flying_free"},
        {14, 13, 14, 14, 30, {3, 7, 14}, "couple_02_flying_together"},
        {30, 0, 30, 30, 100, {3, 7, 14, 30}, "couple_02_flying_together"},
        {150, 0, 150, 150, 100, {3, 7, 14, 30, 100}, "couple_02_flying_together"},
    };
    for (const auto& c : cases) {
        const StreakPageModel m(c.streak, c.best, {}, true);
        EXPECT_EQ(m.streak, c.shownStreak);
        EXPECT_EQ(m.best, c.shownBest);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ(m.daysFree, (QuobiWords{QStringLiteral("streak.daysFree"), {StreakArg::integer(c.shownStreak)}}));
        EXPECT_EQ(m.bestLine, (QuobiWords{QStringLiteral("streak.best"), {StreakArg::integer(c.shownBest), StreakArg::integer(c.next)}}));
        ASSERT_EQ(m.milestones.size(), 5);
        int nextCount = 0;
        for (const StreakMilestone& ms : m.milestones) {
            EXPECT_EQ(ms.done, c.done.contains(ms.days)) << c.streak << " " << ms.days;
            // At 150 the best line still names 100, yet that milestone is done, so none is marked
            // as next.
            EXPECT_EQ(ms.isNext, ms.days == c.next && c.shownStreak < c.next) << c.streak << " " << ms.days;
            nextCount += ms.isNext;
        }
        EXPECT_LE(nextCount, 1);
        EXPECT_EQ(m.skyImage, QLatin1String(c.sky)) << c.streak;
        EXPECT_EQ(m.secrets.slots.size(), 20);
    }
}

TEST(StreakPageModelTest, CalendarsOfMonthsStartingOnEachWeekday)
{
    // March 2027 begins on a Monday; each later first day steps one weekday on.
    const struct {
        int year, month, blanks;
    } months[] = {{2027, 3, 0}, {2026, 9, 1}, {2027, 9, 2}, {2026, 10, 3}, {2027, 10, 4}, {2026, 8, 5}, {2026, 11, 6}};
    for (const auto& m : months) {
        const QDateTime today(QDate(m.year, m.month, 10), QTime(12, 0), QTimeZone::utc());
        const QList<StreakDayCell> cells = StreakPageModel::calendar(3, today, QTimeZone::utc());
        int blanks = 0;
        // The size check comes first so that an empty calendar ends the loop instead of being
        // indexed.
        while (blanks < cells.size() && cells[blanks].kind == CellKind::blank)
            ++blanks;
        EXPECT_EQ(blanks, m.blanks) << m.year << "-" << m.month;
        // Blanks stand only before the first day; the list ends with the month's last day and is
        // not padded to a full week.
        EXPECT_EQ(cells.size(), blanks + QDate(m.year, m.month, 1).daysInMonth());
        const auto cell = [&](int day) { return cells[blanks + day - 1]; };
        EXPECT_EQ(cell(10).kind, CellKind::today);
        EXPECT_EQ(cell(9).kind, CellKind::free);
        EXPECT_EQ(cell(8).kind, CellKind::free);
        EXPECT_EQ(cell(8).label, (QuobiWords{QStringLiteral("streak.a11y.day"), {StreakArg::string(QStringLiteral("8"))}}));
        // A streak of 3 on the 10th covers the 10th, 9th and 8th, so the missed day is 10 - 3 = 7.
        // Days before it stay plain, because the streak says nothing about them.
        EXPECT_EQ(cell(7).kind, CellKind::missed);
        EXPECT_EQ(cell(6).kind, CellKind::plain);
        EXPECT_EQ(cell(11).kind, CellKind::plain);
    }
}

TEST(StreakPageModelTest, CalendarEdges)
{
    // March 2027 has no leading blanks, so the four kinds returned are those of days 1 to 4.
    const auto kinds = [](qint64 streak, int day) {
        QList<CellKind> out;
        for (const StreakDayCell& c : StreakPageModel::calendar(streak, QDateTime(QDate(2027, 3, day), QTime(1, 0), QTimeZone::utc()),
                                                                QTimeZone::utc()))
            out.append(c.kind);
        return out.mid(0, 4);
    };
    EXPECT_EQ(kinds(5, 2), (QList<CellKind>{CellKind::free, CellKind::today, CellKind::plain, CellKind::plain})) << "no missed day in this month";
    // A zero streak marks today alone; no earlier day is called missed.
    EXPECT_EQ(kinds(0, 2), (QList<CellKind>{CellKind::plain, CellKind::today, CellKind::plain, CellKind::plain}));
    EXPECT_EQ(kinds(1, 3), (QList<CellKind>{CellKind::plain, CellKind::missed, CellKind::today, CellKind::plain}));
    // Late in the evening in Kolkata is already the next day there.
    const QDateTime utcEvening(QDate(2027, 3, 9), QTime(20, 0), QTimeZone::utc());
    // 20:00 UTC on the 9th is 01:30 on the 10th in Kolkata, and index 9 is the 10th as this month
    // has no blanks.
    const QList<StreakDayCell> kolkata = StreakPageModel::calendar(1, utcEvening, QTimeZone("Asia/Kolkata"));
    EXPECT_EQ(kolkata[9].kind, CellKind::today);
    EXPECT_TRUE(StreakPageModel::calendar(3, QDateTime(), QTimeZone::utc()).isEmpty());
}

TEST(StreakPageModelTest, WeekdayHeadersMondayFirst)
{
    const QStringList en = StreakPageModel::weekdays(QStringLiteral("en"));
    ASSERT_EQ(en.size(), 7);
    EXPECT_EQ(en.first(), QStringLiteral("Mon"));
    EXPECT_EQ(en.last(), QStringLiteral("Sun"));
    const QStringList hi = StreakPageModel::weekdays(QStringLiteral("hi"));
    ASSERT_EQ(hi.size(), 7);
    EXPECT_NE(hi.first(), en.first()) << "Hindi names";
    EXPECT_EQ(StreakPageModel::weekdays(QStringLiteral("de")).first(), QStringLiteral("Mo"));
}
