/*
 * Checks how the engine's day-by-day history becomes rows, streaks and weekly figures.
 * UsageHistory::days() cuts a run of calendar days out of the JSON and DayUsage::from() reads a
 * single day; streak() and progress() then work on two adjoining weeks, and figures() does all of
 * it in one call. The offsets 6 to 0 give the week ending today and 13 to 7 the week before, so
 * both have to be taken with the same time and zone. Rows run oldest first, which makes last()
 * today. Many dates lie close to a clock change, where a day isn't 86,400 seconds long.
 */
#include "core/protection/UsageHistory.h"

#include "core/protection/DayKey.h"
#include "core/protection/StateFile.h"
#include "support/EngineFolder.h"
#include "support/EngineStateFixture.h"

#include <QJsonDocument>
#include <QLocale>

#include <gtest/gtest.h>

using namespace nv;
using test::EngineStateFixture;

namespace {

// Text that doesn't parse gives an empty object without an error, and an empty object reads as a
// day with no use. A typo in a literal therefore shows up as a wrong figure.
QJsonObject historyObject(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

QStringList ids(const QList<DayUsage>& days)
{
    QStringList out;
    for (const DayUsage& d : days)
        out << d.id;
    return out;
}

// Seven calendar days back from `last`, oldest first.
QStringList calendarWeek(const QDate& last)
{
    QStringList out;
    for (int n = 6; n >= 0; --n)
        out << last.addDays(-n).toString(QStringLiteral("yyyy-MM-dd"));
    return out;
}

// Sets the default locale for one scope. The destructor puts the old one back even when an ASSERT
// leaves the test early, so later tests aren't affected.
struct EnglishLocale {
    // A default-constructed QLocale takes the current default. Members are built before the
    // constructor body runs, so this holds the old locale.
    QLocale saved;
    EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~EnglishLocale() { QLocale::setDefault(saved); }
};

} // namespace

TEST(UsageHistoryTest, WeeksAreCalendarDaysAcrossDaylightSaving)
{
    struct Case {
        const char* zone;
        QDateTime now;
        QDate today;
    };
    // Stepping back in blocks of 86,400 s would go wrong here. Four such blocks before 00:30 on 2
    // April in Berlin is 23:30 on 28 March, which skips the 29th. Three before 23:30 on 3 November
    // in New York is 00:30 on 1 November, which lists the 1st twice and loses 31 October.
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone newYork("America/New_York");
    const QList<Case> cases{
        // Just after midnight, four days after clocks went forward on 29 March.
        {"Europe/Berlin", QDateTime(QDate(2026, 4, 2), QTime(0, 30), berlin), QDate(2026, 4, 2)},
        // Late evening, two days after clocks went back on 1 November.
        {"America/New_York", QDateTime(QDate(2026, 11, 3), QTime(23, 30), newYork), QDate(2026, 11, 3)},
        // On the day the clocks go forward.
        {"America/New_York", QDateTime(QDate(2026, 3, 8), QTime(3, 30), newYork), QDate(2026, 3, 8)},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        // Both offsets are included, so 6 to 0 gives seven rows. An empty history still gives a
        // row for each day.
        const auto week = UsageHistory::days({}, 6, 0, c.now.toUTC(), zone);
        const auto lastWeek = UsageHistory::days({}, 13, 7, c.now.toUTC(), zone);
        EXPECT_EQ(ids(week), calendarWeek(c.today)) << c.zone;
        EXPECT_EQ(ids(lastWeek), calendarWeek(c.today.addDays(-7))) << c.zone;
        // DayKey has to name today as the last row does, in the given zone: the Berlin case at
        // 00:30 is still 1 April in UTC.
        EXPECT_EQ(DayKey::of(c.now.toUTC(), zone), ids(week).last()) << c.zone;
    }
}

TEST(UsageHistoryTest, ReadsADay)
{
    // The labels checked below are in English, so the locale has to be set before days() builds
    // them.
    EnglishLocale english;
    const QJsonObject history{
        {QStringLiteral("2026-03-29"),
         historyObject(R"({"yt": "120", "ig": 30, "vert": 12.5, "blocks": {"yt": 2, "ig": 3.7, "x": "4", "y": 1e300},
                 "yt_hit": false, "paid_seconds": 0, "limit": 600, "ig_limit": "300", "paid_scroll": true})")},
    };
    const QDateTime now(QDate(2026, 3, 29), QTime(12, 0), QTimeZone("Europe/Berlin"));
    const auto days = UsageHistory::days(history, 1, 0, now, QTimeZone("Europe/Berlin"));
    ASSERT_EQ(days.size(), 2);

    const DayUsage& empty = days.first();
    EXPECT_EQ(empty.id, QStringLiteral("2026-03-28"));
    EXPECT_EQ(empty.label, QStringLiteral("Sat 28 Mar"));
    // A day missing from the history gets a row equal to one read from an empty object, and it has
    // no limit of its own.
    EXPECT_EQ(empty, DayUsage::from(empty.id, empty.label, {}));
    EXPECT_EQ(empty.yt + empty.ig + empty.vert + double(empty.blocked), 0);
    EXPECT_FALSE(empty.flaggedOver || empty.paid || empty.limit);

    const DayUsage& d = days.last();
    EXPECT_EQ(d.label, QStringLiteral("Sun 29 Mar"));
    EXPECT_EQ(d.yt, 120);
    EXPECT_EQ(d.vert, 12.5);
    // 2 and 3.7 make 5 with the fraction dropped; the text "4" and the oversized 1e300 add
    // nothing. The seconds and limits are more lenient, since "120" and "300" are read from text.
    EXPECT_EQ(d.blocked, 5);
    EXPECT_EQ(d.limit, 600);
    EXPECT_EQ(d.igLimit, 300);
    // The day's general limit of 600 isn't copied into ytLimit. An unset value keeps saying that
    // no separate limit was recorded.
    EXPECT_FALSE(d.ytLimit);
    EXPECT_FALSE(d.paid);
    EXPECT_FALSE(d.flaggedOver);
    // paid_scroll sets this flag alone: the same day is neither paid nor flagged over.
    EXPECT_TRUE(d.paidScroll);
}

TEST(UsageHistoryTest, FlagsAndLimitsOfADay)
{
    EXPECT_TRUE(DayUsage::from({}, {}, historyObject(R"({"paid_seconds": 1})")).paid);
    EXPECT_TRUE(DayUsage::from({}, {}, historyObject(R"({"paid_seconds": 1})")).flaggedOver);
    EXPECT_TRUE(DayUsage::from({}, {}, historyObject(R"({"protection_off": true})")).flaggedOver);
    EXPECT_TRUE(DayUsage::from({}, {}, historyObject(R"({"ig_hit": true})")).flaggedOver);
    // Flags have to be real booleans. The text "true" is not accepted, although numbers written as
    // text are.
    EXPECT_FALSE(DayUsage::from({}, {}, historyObject(R"({"ig_hit": "true"})")).flaggedOver);

    // Within: strictly below each cap and not flagged over. On track (the
    // streak's rule): at most a minute past each cap, no paid time, pass or
    // protection off. A day exactly at its cap is the one on track but not within.
    struct Case {
        const char* json;
        bool within;
        bool onTrack;
    };
    // The caps passed in, 900 and 400, apply when the day records no limit. A recorded limit
    // replaces both, so 400 on ig is within 600 but not within 400, and yt_limit beats limit, so
    // 500 is within 600 despite a limit of 300. The minute of grace includes its last second: 900
    // + 60 = 960 is on track and 961 isn't. A bare yt_hit flags the day over, which ends within
    // but not on track.
    for (const Case& c : QList<Case>{{R"({"yt": 899})", true, true},
                                     {R"({"yt": 900})", false, true},
                                     {R"({"yt": 900, "yt_hit": true})", false, true},
                                     {R"({"yt": 960})", false, true},
                                     {R"({"yt": 961})", false, false},
                                     {R"({"yt": 500, "limit": 500})", false, true},
                                     {R"({"yt": 500, "limit": 300, "yt_limit": 600})", true, true},
                                     {R"({"ig": 400, "limit": 600})", true, true},
                                     {R"({"ig": 400})", false, true},
                                     {R"({"yt_hit": true})", false, true},
                                     {R"({"paid_seconds": 1})", false, false},
                                     {R"({"paid_scroll": true})", true, false},
                                     {R"({"protection_off": true})", false, false}}) {
        const DayUsage d = DayUsage::from({}, {}, historyObject(c.json));
        EXPECT_EQ(d.within(900, 400), c.within) << c.json;
        // Statuses other than onTrack all count as false here, so the table doesn't tell them
        // apart.
        EXPECT_EQ(NVOnTrack::status(d.onTrackDay(), 900, 400) == NVOnTrack::Status::onTrack, c.onTrack) << c.json;
    }
    // Without Instagram's own limit, its cap is YouTube's.
    EXPECT_FALSE(DayUsage::from({}, {}, historyObject(R"({"ig": 900})")).within(900, std::nullopt));
    EXPECT_TRUE(DayUsage::from({}, {}, historyObject(R"({"ig": 899})")).within(900, std::nullopt));
}

TEST(UsageHistoryTest, TodaysRowTakesTheAdjustedLimits)
{
    // The floor of 300 belongs to this lambda. The default yt limit of 900 would give 900 - 1200 =
    // -300 and so 300, which is why the 600 expected below shows that a recorded limit wins over
    // the adjusted one.
    const auto tighten1200 = [](double d) { return std::max(300.0, d - 1200); };
    QList<DayUsage> days{DayUsage::from(QStringLiteral("2026-03-28"), {}, {}),
                         DayUsage::from(QStringLiteral("2026-03-29"), {}, historyObject(R"({"yt_limit": 600})"))};
    LimitSet limits;
    const auto out = UsageHistory::withTodaysBudgets(days, tighten1200, limits, QStringLiteral("2026-03-29"));
    EXPECT_EQ(out.last().ytLimit, 600) << "a recorded limit stays";
    EXPECT_EQ(out.last().igLimit, 300) << "never below 300";
    EXPECT_EQ(out.first(), days.first());
    // Only the row with the given id is changed. With no such row, or with no adjustment to apply
    // as in the next check, the list comes back as it was.
    EXPECT_EQ(UsageHistory::withTodaysBudgets(days, tighten1200, limits, QStringLiteral("2026-03-30")), days);
    EXPECT_EQ(UsageHistory::withTodaysBudgets(days, {}, limits, QStringLiteral("2026-03-29")), days);
}

// The fortnight to 2 April 2026 in Berlin, read from a state file. Clocks went
// forward on Sunday 29 March, the day protection was off.
//
//   20 21 22 | 23 24 25 26 27 28 29  30 31  1  2
//    .  . [o] |  .  .  .  .  .  .  off  .  .  .  over (today, not finished)
//
// Walking back from today: today is skipped, 1 Apr to 30 Mar count 3, 29 Mar
// has six clean days before it and is a rest day, 28 to 23 Mar count 6: 9.
// With 22 Mar over [o], its six days reach before the loaded fortnight, so the
// walk ends there and the streak cannot reach further back. With 22 Mar clean
// the walk counts 22, 21 and 20 Mar too: 12, and with the rest day and the
// unfinished today it covers all fourteen loaded days, so it may go on.
TEST(UsageHistoryTest, StreakOverAFortnightWithARestDayAcrossDaylightSaving)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime now = QDateTime(QDate(2026, 4, 2), QTime(0, 30), berlin).toUTC();

    struct Case {
        const char* name;
        QJsonObject day22;
        UsageHistory::Streak streak;
        int good;
        double delta;
    };
    // This week, 27 March to 2 April, adds up to 300 + 2000 = 2300. The week before adds up to 100
    // + 100 + 1000 = 1200, or 400 with the clean day, and delta is the change in percent of that.
    // Five days are good: the 29th had protection off and today is over its cap.
    const QList<Case> cases{
        {"an over day the walk cannot forgive", historyObject(R"({"yt": 1000})"), {9, false}, 5, (2300.0 - 1200) / 1200 * 100},
        {"a clean fortnight", historyObject(R"({"yt": 200})"), {12, true}, 5, (2300.0 - 400) / 400 * 100},
    };
    for (const Case& c : cases) {
        EngineStateFixture state;
        // This entry lies before the fortnight and sets the first day of the history. Days without
        // an entry after it, such as 30 and 31 March, then count as clean days and not as days
        // before any use.
        state.day(QStringLiteral("2026-03-01"), historyObject(R"({"yt": 10})"))
            .day(QStringLiteral("2026-03-20"), historyObject(R"({"yt": 100})"))
            .day(QStringLiteral("2026-03-21"), historyObject(R"({"yt": 100})"))
            .day(QStringLiteral("2026-03-22"), c.day22)
            .day(QStringLiteral("2026-03-29"), historyObject(R"({"protection_off": true})"))
            .day(QStringLiteral("2026-04-01"), historyObject(R"({"yt": 300})"))
            .day(QStringLiteral("2026-04-02"), historyObject(R"({"yt": 2000})"));
        test::EngineFolder folder;
        state.writeTo(folder);
        // Going through the written file tests the fixture, the choice of path and the parsing
        // together with the figures.
        const auto root = StateFile::read(StateFile::path(folder.paths(), std::nullopt));
        ASSERT_TRUE(root);
        const QJsonObject history = root->value(QStringLiteral("history")).toObject();

        const auto week = UsageHistory::days(history, 6, 0, now, berlin);
        const auto lastWeek = UsageHistory::days(history, 13, 7, now, berlin);
        const auto first = UsageHistory::firstDay(history);
        EXPECT_EQ(first, QStringLiteral("2026-03-01"));

        EXPECT_EQ(UsageHistory::streak(week, lastWeek, first, 900, 900), c.streak) << c.name;
        const auto p = UsageHistory::progress(week, lastWeek, first, 900, 900);
        EXPECT_EQ(p.streak, c.streak.days) << c.name;
        EXPECT_EQ(p.good, c.good) << c.name;
        EXPECT_DOUBLE_EQ(p.delta, c.delta) << c.name;
    }
}

TEST(UsageHistoryTest, ADayAtItsCapKeepsTheStreakButIsNoGoodDay)
{
    // A week used up to YouTube's limit on two days, today and Tuesday, under it on the others.
    QList<DayUsage> week;
    // The pattern 0%1 gives valid dates only for one-digit days, which 1 to 7 are.
    for (int d = 1; d <= 7; ++d) {
        const bool atTheCap = d == 2 || d == 7;
        week << DayUsage::from(QStringLiteral("2026-03-0%1").arg(d), {},
                               atTheCap ? historyObject(R"({"yt": 900, "yt_hit": true})") : historyObject(R"({"yt": 300})"));
    }
    // The first day is also the first row, so the streak can cover the whole week of 7 without a
    // week before it. The two days at 900 aren't strictly below the cap, which leaves 7 - 2 = 5
    // good days.
    const UsageHistory::Progress p = UsageHistory::progress(week, {}, QStringLiteral("2026-03-01"), 900, 900);
    EXPECT_EQ(p.streak, 7) << "reaching the limit keeps the run";
    EXPECT_EQ(p.good, 5) << "but a day at its limit is not within it";
}

TEST(UsageHistoryTest, FiguresOfOneLook)
{
    const QTimeZone newYork("America/New_York");
    const QDateTime now = QDateTime(QDate(2026, 11, 3), QTime(23, 30), newYork).toUTC();
    // The fortnight runs from 21 October to 3 November. The entry for 20 October falls one day
    // outside it, so its 100 blocks must not be counted, yet it still sets firstDay.
    const QJsonObject history{
        {QStringLiteral("2026-10-20"), historyObject(R"({"blocks": {"a": 100}})")},
        {QStringLiteral("2026-10-31"), historyObject(R"({"yt": 100, "blocks": {"a": 2}})")},
        {QStringLiteral("2026-11-03"), historyObject(R"({"yt": 50, "blocks": {"a": 3, "b": 1}})")},
    };
    LimitSet limits;
    const auto reward = [](double d) { return d + 300; };
    const auto f = UsageHistory::figures(history, now, newYork, limits, reward);
    EXPECT_EQ(ids(f.week), calendarWeek(QDate(2026, 11, 3)));
    // Today has no recorded limit and takes the default of 900 raised by the reward of 300.
    EXPECT_EQ(f.week.last().ytLimit, 1200);
    EXPECT_EQ(f.firstDay, QStringLiteral("2026-10-20"));
    // 3 + 1 from today's two entries. The week's figure adds the 2 from 31 October.
    EXPECT_EQ(f.blockedToday, 4);
    // The seven days kept as this week, Saturday 31 October among them,
    // though its calendar week ended on the Sunday.
    EXPECT_EQ(f.blockedWeek, 6);
    // Progress is measured against the plain 900, while the reward shows up only in today's row.
    EXPECT_EQ(f.progress, UsageHistory::progress(f.week, f.lastWeek, f.firstDay, 900, 900));
    EXPECT_EQ(f.progress.good, 7);

    const auto none = UsageHistory::figures({}, now, newYork, limits, {});
    EXPECT_EQ(none.progress, UsageHistory::Progress{});
    EXPECT_EQ(none.week.size(), 7);
    // With no adjustment passed, today's limit stays unset. The seven rows are still there.
    EXPECT_FALSE(none.week.last().ytLimit);
}

TEST(UsageHistoryTest, FirstDayInsideTheFortnight)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime now = QDateTime(QDate(2026, 4, 2), QTime(12, 0), berlin).toUTC();
    const QJsonObject history{{QStringLiteral("2026-03-30"), historyObject(R"({"yt": 100})")}};
    const auto week = UsageHistory::days(history, 6, 0, now, berlin);
    const auto lastWeek = UsageHistory::days(history, 13, 7, now, berlin);
    const auto first = UsageHistory::firstDay(history);
    // The run covers 30 March to 2 April and stops at the first recorded day. The second value is
    // false because there is no earlier history for the streak to go on into.
    EXPECT_EQ(UsageHistory::streak(week, lastWeek, first, 900, 900), (UsageHistory::Streak{4, false}));
    EXPECT_EQ(UsageHistory::progress(week, lastWeek, first, 900, 900).good, 4) << "days before it are not good";
}

TEST(UsageHistoryTest, EmptyHistoryAndWeekChange)
{
    // The real clock is fine here, as nothing checked below depends on the date.
    const auto week = UsageHistory::days({}, 6, 0, QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(UsageHistory::firstDay({}));
    EXPECT_EQ(UsageHistory::streak(week, week, std::nullopt, 900, 900), UsageHistory::Streak{});
    EXPECT_EQ(UsageHistory::progress(week, week, std::nullopt, 900, 900), UsageHistory::Progress{});
    // A known first day doesn't help when there are no rows to walk.
    EXPECT_EQ(UsageHistory::streak({}, {}, QStringLiteral("2026-01-01"), 900, 900), UsageHistory::Streak{});

    const auto day = [](double yt) {
        return DayUsage::from(QStringLiteral("2026-03-01"), {}, QJsonObject{{QStringLiteral("yt"), yt}});
    };
    // A rise from a week of 0 is reported as 100 percent, which avoids dividing by zero; 0 after 0
    // gives 0. Otherwise it is the plain change: (50 - 100) / 100 is -50 percent.
    EXPECT_EQ(UsageHistory::progress({day(10)}, {day(0)}, std::nullopt, 900, 900).delta, 100);
    EXPECT_EQ(UsageHistory::progress({day(50)}, {day(100)}, std::nullopt, 900, 900).delta, -50);
    EXPECT_EQ(UsageHistory::progress({day(0)}, {day(0)}, std::nullopt, 900, 900).delta, 0);
}
