/*
 * Tests the arithmetic and wording of report weeks, which are named by keys such as "2025-W23".
 * Weeks run from Monday to Sunday and are counted in the time zone the caller passes in. Reading a
 * key checks only its form, so the functions that need a real week must cope with a key that names
 * none. The current moment is passed in as well, which keeps labels and the list of weeks
 * independent of the day the test runs.
 */
#include "core/today/NVReportWeeks.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace nv;
namespace W = nv::NVReportWeeks;

namespace {

const QTimeZone kUTC = QTimeZone::utc();

// Noon by default, well away from the midnights where days and weeks change.
QDateTime at(int y, int m, int d, int h = 12, const QTimeZone& tz = QTimeZone::utc())
{
    return QDateTime(QDate(y, m, d), QTime(h, 0), tz);
}

// Month abbreviations as the label locale writes them.
QString mon(int month)
{
    return W::labelLocale().monthName(month, QLocale::ShortFormat);
}

} // namespace

TEST(NVReportWeeksTest, ParsesOnlyWellFormedKeys)
{
    // The week must have two digits from 01 to 53, the year four, and the W must be a capital.
    // Spaces around the key are not trimmed. 53 is accepted for any year, as 2024-W53 shows.
    const struct {
        const char* key;
        std::optional<W::YearWeek> parsed;
    } cases[] = {
        {"2024-W05", W::YearWeek{2024, 5}}, {"2024-W53", W::YearWeek{2024, 53}}, {"0999-W07", W::YearWeek{999, 7}},
        {"2024-W00", std::nullopt},         {"2024-W54", std::nullopt},          {"2024-w05", std::nullopt},
        {"2024-W5", std::nullopt},          {" 2024-W05", std::nullopt},         {"2024-W05 ", std::nullopt},
        {"24-W05", std::nullopt},           {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(W::parse(QString::fromLatin1(c.key)), c.parsed) << c.key;
}

TEST(NVReportWeeksTest, WeeksBelongToTheYearOfTheirThursday)
{
    // 1 January 2027 is a Friday. The Thursday of its week is 31 December 2026, so the week
    // belongs to 2026. Monday 29 December 2025 goes the other way, as its Thursday is 1 January
    // 2026.
    EXPECT_EQ(W::week(at(2027, 1, 1), kUTC), "2026-W53");
    EXPECT_EQ(W::week(at(2025, 12, 29), kUTC), "2026-W01");
    EXPECT_EQ(W::start(QStringLiteral("2026-W01"), kUTC), QDateTime(QDate(2025, 12, 29), QTime(0, 0), kUTC));
    // 2024 has 52 weeks: week 53 parses, yet names no week.
    EXPECT_EQ(W::start(QStringLiteral("2024-W53"), kUTC), std::nullopt);
    EXPECT_EQ(W::range(QStringLiteral("2024-W53"), kUTC, at(2024, 6, 1)), std::nullopt);
    // A label always has something to show, so it falls back to the key where start and range give
    // nothing.
    EXPECT_EQ(W::label(QStringLiteral("2024-W53"), kUTC, at(2024, 6, 1)), "2024-W53");
    // 2020 does have a week 53, so stepping back from the first week of 2021 must not land on 52.
    EXPECT_EQ(W::shift(QStringLiteral("2021-W01"), -1, kUTC), "2020-W53");
    EXPECT_EQ(W::shift(QStringLiteral("2020-W53"), 1, kUTC), "2021-W01");
    EXPECT_EQ(W::shift(QStringLiteral("2024-W53"), 1, kUTC), std::nullopt);
}

TEST(NVReportWeeksTest, OneInstantIsCountedInTheGivenZone)
{
    // Sunday 23:30 in London is already Monday in Tokyo.
    const QTimeZone london("Europe/London");
    const QTimeZone tokyo("Asia/Tokyo");
    // London is on summer time, so this is 22:30 UTC and 07:30 on 9 June in Tokyo.
    const QDateTime instant(QDate(2025, 6, 8), QTime(23, 30), london);
    EXPECT_EQ(W::week(instant, london), "2025-W23");
    EXPECT_EQ(W::week(instant, tokyo), "2025-W24");
    EXPECT_EQ(W::dayKey(instant, london), "2025-06-08");
    EXPECT_EQ(W::dayKey(instant, tokyo), "2025-06-09");
}

TEST(NVReportWeeksTest, DaylightSavingWeekKeepsLocalMidnights)
{
    // Clocks go forward in Berlin on Sunday 30 March 2025: the week is 167 hours long.
    const QTimeZone berlin("Europe/Berlin");
    const std::optional<QDateTime> s = W::start(QStringLiteral("2025-W13"), berlin);
    ASSERT_TRUE(s);
    // Converted to Berlin first, so the check holds whichever zone the result is expressed in.
    EXPECT_EQ(s->toTimeZone(berlin).time(), QTime(0, 0));
    const std::optional<QDateTime> next = W::start(QStringLiteral("2025-W14"), berlin);
    ASSERT_TRUE(next);
    // Seven days of 24 hours would be 168. Adding those to the start would land at 01:00 on Monday
    // instead of midnight.
    EXPECT_EQ(s->secsTo(*next), 167 * 3600);
    EXPECT_EQ(next->toTimeZone(berlin).time(), QTime(0, 0));

    const QList<W::Day> days = W::days(QStringLiteral("2025-W13"), berlin);
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days.first(), (W::Day{"2025-03-24", W::labelLocale().dayName(1, QLocale::ShortFormat)}));
    EXPECT_EQ(days.last().key, "2025-03-30");
    QSet<QString> keys;
    for (const W::Day& d : days)
        keys.insert(d.key);
    // A set drops duplicates, so seven keys mean that no day was repeated.
    EXPECT_EQ(keys.size(), 7);
    EXPECT_TRUE(W::days(QStringLiteral("2024-W53"), berlin).isEmpty());
}

TEST(NVReportWeeksTest, LabelsNameTheYearOnlyWhenNeeded)
{
    const QString dash = QStringLiteral(" \u2013 ");
    const QDateTime mid2025 = at(2025, 6, 20);
    // 3 June 2025 is a Tuesday, day 2 in Qt's count from Monday.
    EXPECT_EQ(W::dayLabel(QStringLiteral("2025-06-03")), W::labelLocale().dayName(2, QLocale::ShortFormat) + " 3 " + mon(6));
    EXPECT_EQ(W::dayLabel(QStringLiteral("not a day")), "not a day");

    // The month is written once when both ends share it (2 to 8 June) and twice otherwise (30 June
    // to 6 July). The year is added only when it differs from that of now, except across New Year,
    // where both ends carry theirs.
    const struct {
        const char* key;
        QDateTime now;
        QString range;
    } cases[] = {
        {"2025-W23", mid2025, "2" + dash + "8 " + mon(6)},
        {"2025-W27", mid2025, "30 " + mon(6) + dash + "6 " + mon(7)},
        {"2025-W23", at(2026, 6, 20), "2" + dash + "8 " + mon(6) + " 2025"},
        // Across New Year both two-digit years show, and nothing more.
        {"2026-W01", mid2025, "29 " + mon(12) + " 25" + dash + "4 " + mon(1) + " 26"},
        {"2026-W01", at(2026, 1, 2), "29 " + mon(12) + " 25" + dash + "4 " + mon(1) + " 26"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(W::range(QString::fromLatin1(c.key), kUTC, c.now), c.range) << c.key;
    // The week number loses its leading zero: W07 becomes "Week 7".
    EXPECT_EQ(W::label(QStringLiteral("2025-W07"), kUTC, mid2025),
              "Week 7 \u00b7 10" + dash + "16 " + mon(2));
    EXPECT_EQ(W::label(QStringLiteral("junk"), kUTC, mid2025), "junk");
}

TEST(NVReportWeeksTest, AvailableWeeksReachIntoTheHistoryWindow)
{
    const QDateTime now = at(2025, 6, 11); // a Wednesday in 2025-W24
    // At least two weeks are listed, even for 0 days. Going back 7 days reaches 4 June, still in
    // W23. Going back 10 reaches Sunday 1 June in W22, which makes three. The huge value must end
    // at kMaxWeeks rather than overflow the date arithmetic.
    const struct {
        qint64 historyDays;
        int weeks;
    } cases[] = {{0, 2}, {7, 2}, {10, 3}, {396, 58}, {1'000'000'000'000, W::kMaxWeeks}};
    for (const auto& c : cases) {
        const QStringList weeks = W::available(now, kUTC, c.historyDays);
        ASSERT_EQ(weeks.size(), c.weeks) << c.historyDays;
        // The list runs from the current week backwards.
        EXPECT_EQ(weeks.first(), "2025-W24");
        EXPECT_EQ(weeks.at(1), "2025-W23");
    }
    // With 396 days the last week listed still ends after now minus 396 days; the one before does not.
    const QStringList weeks = W::available(now, kUTC, 396);
    const QDateTime oldest = now.addDays(-396);
    // Start plus 7 days is the first moment after a week. The oldest moment is noon on 11 May
    // 2024, so the week from 6 May still reaches past it, while the one before ends on 6 May at
    // midnight.
    EXPECT_GT(W::start(weeks.last(), kUTC)->addDays(7), oldest);
    EXPECT_LE(W::start(*W::shift(weeks.last(), -1, kUTC), kUTC)->addDays(7), oldest);
}
