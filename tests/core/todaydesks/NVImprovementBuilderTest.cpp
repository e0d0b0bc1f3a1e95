#include "core/todaydesks/NVImprovementBuilder.h"

#include "core/l10n/NVText.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace nv {
namespace {

using Mark = NVWidgetSnapshot::Improvement::Day::Mark;
namespace B = NVImprovementBuilder;

DayUsage day(const QString& id, double yt, double ig = 0, double vert = 0)
{
    DayUsage d;
    d.id = id;
    d.yt = yt;
    d.ig = ig;
    d.vert = vert;
    return d;
}

// Mon 2026-01-05 to Sun 2026-01-11 with the limit 900 on both sites.
NVImprovementInput week(std::optional<QString> firstDay, QList<double> yt)
{
    NVImprovementInput in;
    in.daily = 900;
    in.igDaily = 900;
    for (int i = 0; i < yt.size(); ++i)
        in.week.append(day(QStringLiteral("2026-01-%1").arg(5 + i, 2, 10, QLatin1Char('0')), yt[i]));
    in.firstDay = firstDay;
    in.signedIn = true;
    return in;
}

QString t(const char* key, const QStringList& args = {})
{
    QuobiStrings::Args list;
    for (const QString& a : args)
        list.append(QuobiStrings::Arg::text(a));
    return trArgs(QString::fromLatin1(key), list, QStringLiteral("en"));
}

TEST(NVImprovementBuilderTest, MarksDaysFromTheFirstDayOn)
{
    NVImprovementInput in = week(QStringLiteral("2026-01-06"), {100, 100, 950, 100, 900});
    in.week[1].flaggedOver = true;
    const auto b = B::make(in);
    ASSERT_EQ(b.days.size(), 5);
    // Before the first day: none; flagged over, past the limit, or exactly at
    // it: off; the others on.
    const QList<Mark> marks{Mark::none, Mark::off, Mark::off, Mark::on, Mark::off};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b.days[i].mark, marks[i]) << i;
    EXPECT_EQ(b.days[0].letter, QStringLiteral("M"));
    EXPECT_FALSE(b.todayWithin);
    in.week.last().yt = 10;
    EXPECT_EQ(B::make(in).days.last().mark, Mark::today);
    EXPECT_TRUE(B::make(in).todayWithin);
    // A day key that is no date is its own letter.
    in.week[0].id = QStringLiteral("someday");
    EXPECT_EQ(B::make(in).days[0].letter, QStringLiteral("someday"));
}

TEST(NVImprovementBuilderTest, EmptyWeekIsTheStartCase)
{
    NVImprovementInput in;
    const auto b = B::make(in);
    EXPECT_TRUE(b.days.isEmpty());
    EXPECT_FALSE(b.todayWithin);
    EXPECT_EQ(b.thisWeekSeconds, 0);
    EXPECT_FALSE(b.bestDay || b.firstWeekDay || b.lastWeekSeconds);
    EXPECT_EQ(b.words.start, t("widget2.start"));
    // Without a start text the sentence starts with the main line instead.
    EXPECT_TRUE(b.words.spoken.startsWith(*b.words.start));
}

TEST(NVImprovementBuilderTest, DaysOnTrackTakesTheTotalElseGoodDaysCapped)
{
    NVImprovementInput in = week(QStringLiteral("2026-01-05"), {100, 100, 100, 100});
    in.daysOnTrackTotal = -3;
    EXPECT_EQ(B::daysOnTrack(in), 0);
    in.daysOnTrackTotal = 12;
    EXPECT_EQ(B::daysOnTrack(in), 12);
    in.daysOnTrackTotal.reset();
    in.localGoodDays = 9;
    // Today within its limits comes off, and three past days cap the rest.
    EXPECT_EQ(B::daysOnTrack(in), 3);
    in.localGoodDays = 2;
    EXPECT_EQ(B::daysOnTrack(in), 1);
    // Signed out, the server's count is not used.
    in.serverGoodDays = 5;
    in.signedIn = false;
    EXPECT_EQ(B::daysOnTrack(in), 1);
    in.signedIn = true;
    EXPECT_EQ(B::daysOnTrack(in), 3);
}

TEST(NVImprovementBuilderTest, FiguresAndTheirTexts)
{
    struct Case {
        const char* what;
        double lastWeek;
        double thisWeekYt;
        std::optional<QString> better;
    };
    const Case cases[] = {
        {"a quarter", 4000, 1000, QStringLiteral("75")},
        {"rounds to none", 1000, 999, std::nullopt},
        {"equal", 1000, 1000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVImprovementInput in = week(QStringLiteral("2025-12-29"), {c.thisWeekYt});
        in.lastWeek = {day(QStringLiteral("2025-12-29"), c.lastWeek)};
        in.reclaimed = NVReclaimed{};
        const auto b = B::make(in);
        ASSERT_TRUE(b.lastWeekSeconds);
        EXPECT_EQ(*b.lastWeekSeconds, c.lastWeek);
        EXPECT_EQ(b.words.better, c.better ? std::optional<QString>(t("widget2.better", {*c.better})) : std::nullopt);
        EXPECT_FALSE(b.wonBackWeekSeconds);
    }

    // The first week: day three of seven, and no last week beside it.
    NVImprovementInput first = week(QStringLiteral("2026-01-09"), {10, 10, 10, 10, 10, 10, 10});
    first.lastWeek = {day(QStringLiteral("2026-01-01"), 100)};
    auto b = B::make(first);
    EXPECT_EQ(b.firstWeekDay, 3);
    EXPECT_FALSE(b.lastWeekSeconds);
    EXPECT_EQ(b.words.firstWeek, t("widget2.firstWeek", {QStringLiteral("3")}));
    first.firstDay = QStringLiteral("2026-01-05");
    EXPECT_EQ(B::make(first).firstWeekDay, 7);
    first.firstDay = QStringLiteral("2026-01-01");
    EXPECT_FALSE(B::make(first).firstWeekDay);

    // The best past day: the earliest of the smallest, minutes rounded half away.
    NVImprovementInput best = week(QStringLiteral("2026-01-05"), {600, 90, 90, 5});
    best.reclaimed = NVReclaimed{};
    best.reclaimed->reclaimedMinutes = 1;
    best.streak = 2;
    best.streakMore = true;
    best.wonBackTodaySeconds = 59;
    b = B::make(best);
    EXPECT_EQ(b.bestDay, QStringLiteral("2026-01-06"));
    EXPECT_EQ(b.bestDayMinutes, 2);
    EXPECT_EQ(b.words.best, t("widget2.best", {QStringLiteral("Tuesday")}));
    EXPECT_EQ(b.wonBackWeekSeconds, 60);
    EXPECT_EQ(b.words.wonBack, t("widget2.wonBack", {B::duration(60, QStringLiteral("en"))}));
    EXPECT_EQ(b.words.streak, t("widget2.streak", {QStringLiteral("2+")}));
    EXPECT_FALSE(b.words.wonBackToday);
    EXPECT_FALSE(b.firstWeekDay); // never with time won back
    best.wonBackTodaySeconds = 60;
    EXPECT_TRUE(B::make(best).words.wonBackToday);
    best.streak = 1;
    EXPECT_FALSE(B::make(best).words.streak);
}

// The time won back as the engine's summary gives it, up to the most minutes
// whose seconds a whole number holds.
TEST(NVImprovementBuilderTest, WonBackFromTheSummaryAtItsBounds)
{
    const auto wonBack = [](const char* minutes) {
        const QJsonObject reply = QJsonDocument::fromJson(
            QByteArray(R"({"time_reclaimed_week":{"baseline_minutes":420,"reclaimed_minutes":)") + minutes + "}}").object();
        NVImprovementInput in = week(QStringLiteral("2026-01-05"), {10});
        in.reclaimed = NVStatsSummary::fromJson(reply)->reclaimed;
        return B::make(in).wonBackWeekSeconds;
    };
    EXPECT_EQ(wonBack("90"), 5400);
    EXPECT_EQ(wonBack("1.5e17"), 9e18);
    EXPECT_EQ(wonBack("1.5e18"), std::nullopt);
}

TEST(NVImprovementBuilderTest, WeeksAreTheSevenDaysKept)
{
    // Tuesday 6 January: this week runs from Wednesday 31 December, last
    // week from Wednesday 24; the calendar week began on Monday 5.
    NVImprovementInput in;
    in.daily = 900;
    in.igDaily = 900;
    in.firstDay = QStringLiteral("2025-12-01");
    in.reclaimed = NVReclaimed{};
    for (int i = 0; i < 7; ++i) {
        in.lastWeek.append(day(QDate(2025, 12, 24).addDays(i).toString(Qt::ISODate), 50));
        in.week.append(day(QDate(2025, 12, 31).addDays(i).toString(Qt::ISODate), 100 * (i + 1)));
    }
    const auto b = B::make(in);
    EXPECT_EQ(b.thisWeekSeconds, 2800);
    ASSERT_TRUE(b.lastWeekSeconds);
    EXPECT_EQ(*b.lastWeekSeconds, 350);
}

TEST(NVImprovementBuilderTest, SpokenJoinsThePresentTextsInOrder)
{
    NVWidgetSnapshot::Improvement::Words w;
    w.main = QStringLiteral("4 days on track");
    w.streak = QStringLiteral("3-day streak");
    w.todayWithin = QStringLiteral("Today: within your limit");
    EXPECT_EQ(B::spoken(w), QStringLiteral("4 days on track. 3-day streak. Today: within your limit"));
    w.start = QStringLiteral("Day one");
    w.firstWeek = QStringLiteral("Day 2 of your first week");
    EXPECT_EQ(B::spoken(w), QStringLiteral("Day one. 3-day streak. Day 2 of your first week. Today: within your limit"));
}

TEST(NVImprovementBuilderTest, FirstDayHasNoWithinLine)
{
    NVImprovementInput in = week(QStringLiteral("2026-01-07"), {10, 10, 10});
    const auto b = B::make(in);
    EXPECT_TRUE(b.todayWithin);
    EXPECT_EQ(b.words.start, t("widget2.start"));
    EXPECT_FALSE(b.words.todayWithin);
    // One day later: the fresh start while no day is on track yet.
    in.week.append(day(QStringLiteral("2026-01-08"), 10));
    const auto next = B::make(in);
    EXPECT_EQ(next.daysOnTrack7, 0);
    EXPECT_EQ(next.words.start, t("widget2.fresh"));
    EXPECT_TRUE(next.words.todayWithin);
}

TEST(NVImprovementBuilderTest, DeepPresetsRestingAndTheMood)
{
    NVImprovementInput in = week(QStringLiteral("2026-01-05"), {100, 100, 100});
    in.now = QDateTime(QDate(2026, 1, 7), QTime(9, 0));
    const auto plain = B::make(in);
    EXPECT_FALSE(plain.words.deepTitle || plain.words.deepPresets);
    EXPECT_TRUE(plain.resting.isEmpty());
    in.deepPresets = {25, 50};
    const QDateTime back = in.now.addSecs(3600);
    in.resting = {{QStringLiteral("YouTube"), back}};
    const auto b = B::make(in);
    EXPECT_EQ(b.words.deepTitle, t("focus.mode.deep"));
    ASSERT_TRUE(b.words.deepPresets);
    ASSERT_EQ(b.words.deepPresets->size(), 2);
    EXPECT_EQ(b.words.deepPresets->at(0).minutes, 25);
    EXPECT_EQ(b.words.deepPresets->at(1).minutes, 50);
    EXPECT_EQ(b.words.deepPresets->at(1).label, t("focus.min", {"50"}));
    // Neither presets nor resting take part in the spoken sentence.
    EXPECT_EQ(b.words.spoken, plain.words.spoken);
    ASSERT_EQ(b.resting.size(), 1);
    EXPECT_EQ(b.resting[0].until, back);
    EXPECT_TRUE(b.resting[0].text.contains(QStringLiteral("YouTube")));
    // The shipped mood table picks for the day; a deep-focus session wins.
    ASSERT_TRUE(b.mood);
    EXPECT_EQ(b.moodArt(false), QStringLiteral("MoodsV3/") + b.mood->image);
    in.focusRunning = true;
    EXPECT_EQ(B::make(in).mood->id, QStringLiteral("focus-zen"));
}

} // namespace
} // namespace nv
