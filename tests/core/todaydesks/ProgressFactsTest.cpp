/*
 * Checks the titles, sentences, scores and grid colours that ProgressFacts works out from daily
 * usage, limits and the first day with data. day() and weeks() build that source from plain
 * minutes, and facts() reads it at a fixed Sunday evening, so the expected dates and week numbers
 * are constants. A test may change single fields of its source and ask again, because facts()
 * works on its own copy. The last test moves the moment to a Wednesday and adds the engine's
 * summary, to keep the seven stored days apart from the calendar week.
 */
#include "core/todaydesks/ProgressFacts.h"

#include "core/protection/GuardState.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace nv;
using Title = ProgressFacts::Title;

namespace {

// Sunday 14 December 2025, evening; the week runs Mon 8 to today.
const QDateTime kProgressNow(QDate(2025, 12, 14), QTime(18, 0));

// Puts all the time on YouTube, converted to seconds, so the other areas stay at their defaults.
// The id is the key that is compared with the first day; the label is always British English,
// whatever language the facts are read in.
DayUsage day(const QDate& date, double minutes)
{
    DayUsage d;
    d.id = date.toString(QStringLiteral("yyyy-MM-dd"));
    d.label = QLocale(QStringLiteral("en_GB")).toString(date, QStringLiteral("ddd d MMM"));
    d.yt = minutes * 60;
    return d;
}

// `minutes` per day up to today, this week last.
ProgressFacts::Source weeks(const QList<double>& lastWeek, const QList<double>& week)
{
    ProgressFacts::Source s;
    // Six days before Sunday 14 is Monday 8 December. Entry i of the week falls on Monday + i and
    // entry i of the last week on Monday + i − 7, so a full last week runs from 1 to 7 December
    // and a short list fills its week from Monday.
    const QDate monday = kProgressNow.date().addDays(-6);
    for (qsizetype i = 0; i < lastWeek.size(); ++i)
        s.lastWeek << day(monday.addDays(i - 7), lastWeek[i]);
    for (qsizetype i = 0; i < week.size(); ++i)
        s.week << day(monday.addDays(i), week[i]);
    s.firstDay = QStringLiteral("2025-11-01");
    // Limits in seconds: 30, 30 and 10 minutes. Together they make the 70 minutes that the focus
    // scores divide by. The totals of both weeks are left for the tests to set.
    s.limits.yt.daily = 1800;
    s.limits.ig.daily = 1800;
    s.limits.verticals = 600;
    return s;
}

// No engine summary is passed, so what these tests see comes from the local days alone.
ProgressFacts facts(ProgressFacts::Source s, const QString& language = QStringLiteral("en"))
{
    return ProgressFacts(std::move(s), std::nullopt, kProgressNow, language);
}

} // namespace

TEST(ProgressFactsTest, TitleInWords)
{
    // The title has a lead and a closing part. The lead is used only when hours and minutes are
    // both there: 125 minutes splits after "Two hours, ", while 60 and 180 fit in the closing
    // part. 6000 minutes are 100 hours, which are written in digits, and negative time counts as
    // zero.
    const struct {
        double minutes;
        Title title;
    } cases[] = {{59, {"", "Fifty-nine minutes."}},
                 {0, {"", "Zero minutes."}},
                 {42, {"", "Forty-two minutes."}},
                 {60, {"", "One hour."}},
                 {61, {"One hour, ", "one minute."}},
                 {125, {"Two hours, ", "five minutes."}},
                 {180, {"", "Three hours."}},
                 {6000, {"", "100 hours."}},
                 {-5, {"", "Zero minutes."}}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgressFacts::inWords(c.minutes * 60), c.title) << c.minutes;
    // The form in digits does not split: 125 minutes stand in the closing part as one piece.
    EXPECT_EQ(ProgressFacts::titleInDigits(125 * 60, QStringLiteral("hi")), (Title{"", "2 h 5 min"}));
}

TEST(ProgressFactsTest, WeekAgainstLast)
{
    // Changes round to whole percents, halves away from zero: −0.4 % becomes 0 without a sign,
    // +0.5 % becomes +1 and −21.5 % becomes −22, written with a true minus sign and not a hyphen.
    const struct {
        double lastWeek, week;
        const char* change;
    } cases[] = {{100000, 99600, " · 0 %"}, {100000, 100500, " · +1 %"}, {100000, 78500, " · \u221222 %"}};
    for (const auto& c : cases) {
        ProgressFacts::Source s = weeks({}, {});
        s.lastWeekTotal = c.lastWeek;
        s.weekTotal = c.week;
        EXPECT_TRUE(facts(s).weekVersusLast().endsWith(QString::fromUtf8(c.change))) << facts(s).weekVersusLast().toStdString();
    }
    // The total of last week is not set here. There is nothing to divide by, so words take the
    // place of a percentage.
    ProgressFacts::Source none = weeks({}, {});
    none.weekTotal = 600;
    EXPECT_EQ(facts(none).weekVersusLast(), "10 min · last week has no data");
}

TEST(ProgressFactsTest, BestDayIsTheEarliestLeastUsedBeforeToday)
{
    // The last entry counts as today although weeks() dates it Friday 12 December, so its 1 minute
    // is out. Of the two days with 12 minutes the earlier one, Tuesday 9, wins.
    EXPECT_EQ(facts(weeks({}, {20, 12, 12, 30, 1})).bestDay(), "Tue 9 Dec · 12 min");
    // Today alone is never a candidate, and days before the first day do not count.
    EXPECT_EQ(facts(weeks({}, {0})).bestDay(), std::nullopt);
    ProgressFacts::Source late = weeks({}, {5, 20, 30});
    // Monday's 5 minutes now lie before the first day and the 30 minutes are today's, which leaves
    // Tuesday with 20.
    late.firstDay = QStringLiteral("2025-12-09");
    EXPECT_EQ(facts(late).bestDay(), "Tue 9 Dec · 20 min");
    // The expected day and month names come from the same locale data as the text, so the check
    // does not depend on how a Qt release spells them.
    EXPECT_EQ(facts(weeks({}, {5, 20}), QStringLiteral("hi")).bestDay(),
              QLocale(QStringLiteral("hi_IN")).dayName(1, QLocale::ShortFormat) + u" 8 " +
                  QLocale(QStringLiteral("hi_IN")).monthName(12, QLocale::ShortFormat) + u" · 5 min");
}

TEST(ProgressFactsTest, FocusScoresAndTheirAverage)
{
    // Allowance 70 minutes: 7 min is 90, 70 min and more is 0.
    const ProgressFacts f = facts(weeks({70, 70, 70, 70, 70, 70, 70}, {7, 7, 7, 7, 7, 7, 14}));
    // Last week comes first, then this week: 7 of 70 minutes gives 100 × (1 − 0.1) = 90, and
    // today's 14 gives 80. The average is over this week only: (6 × 90 + 80) ÷ 7 = 88.6, shown as
    // 89.
    EXPECT_EQ(f.focusByDay(), (QList<qint64>{0, 0, 0, 0, 0, 0, 0, 90, 90, 90, 90, 90, 90, 80}));
    EXPECT_EQ(f.focusSummary(), "Score = 100 × (1 − minutes today ÷ 70). Today: 80 · this week's average: 89.");

    ProgressFacts::Source unlimited = weeks({}, {7, 7});
    // With every limit at 0 there is no allowance to divide by, so there are no scores at all,
    // rather than scores of 0 or 100.
    unlimited.limits.yt.daily = unlimited.limits.ig.daily = unlimited.limits.verticals = 0;
    EXPECT_TRUE(facts(unlimited).focusByDay().isEmpty());
    EXPECT_EQ(facts(unlimited).focusSummary(), "Your scores fill in from tonight.");
}

TEST(ProgressFactsTest, LocalGridColoursOnlyTheLastFortnight)
{
    ProgressFacts::Source s = weeks({10, 10, 10, 10, 10, 10, 10}, {10, 40, 10, 10, 10, 10, 10});
    // Each square says whether the day stayed within the limit; the engine
    // flags a day over when protection was off or time was bought.
    s.week[1].protectionOff = s.week[1].flaggedOver = true; // over with protection off
    s.week[2].flaggedOver = true;                          // over by the engine's word alone
    s.week[3].paid = s.week[3].flaggedOver = true;         // a few minutes, but bought from the wallet
    s.week[4].yt = 1800;                                   // exactly at the cap is not within it
    s.week[5].yt = 1799;
    // An old day three weeks back has a record but no colour.
    s.lastWeek.prepend(day(kProgressNow.date().addDays(-20), 10));
    // The source is passed by copy, so s can be read again below. Its records start on 24
    // November, but the grid is always filled to 30 days.
    const NVStatsGrid g = facts(s).grid();
    ASSERT_EQ(g.days.size(), 30);
    EXPECT_EQ(g.today, "2025-12-14");
    EXPECT_EQ(g.days.first().day, "2025-11-15");
    EXPECT_FALSE(g.fromServer);
    // 15 to 30 November are 16 squares and 1 to 14 December the other 14. The record of 24
    // November falls at index 9, inside the part without colour.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(g.days[i].status, NVGridStatus::none) << i;
    using S = NVGridStatus;
    // Seven days of last week, then this week from Monday: 10 minutes, off, three kinds of over
    // (flagged, bought, 1800 s used of 1800), then 1799 s, one second inside the limit, and today.
    const QList<S> fortnight{S::within, S::within, S::within, S::within, S::within, S::within, S::within,
                             S::within, S::off,    S::over,   S::over,   S::over,   S::within, S::within};
    QList<S> last;
    for (qsizetype i = 16; i < g.days.size(); ++i)
        last << g.days[i].status;
    EXPECT_EQ(last, fortnight);
    EXPECT_EQ(facts(s).streakDays().last(), NVStreakDay::today);

    ProgressFacts::Source unknown = s;
    // Without a first day nobody can tell a day without use from a day without a record. All
    // squares lose their colour, and the verdict, the scores and the best day fall back to their
    // empty forms.
    unknown.firstDay.reset();
    const ProgressFacts f = facts(unknown);
    for (const NVGridDay& d : f.grid().days)
        EXPECT_EQ(d.status, NVGridStatus::none);
    EXPECT_EQ(ProgressFacts::verdict(f.withinThisWeek(), QStringLiteral("en")), "Your week fills in from tonight.");
    EXPECT_TRUE(f.focusByDay().isEmpty());
    EXPECT_EQ(f.bestDay(), std::nullopt);
}

TEST(ProgressFactsTest, TheLocalDaysAreCalendarDaysAcrossAClockChange)
{
    // Half past midnight in London, the first night of summer time and a
    // month after it: 24-hour steps back would land on the wrong side of midnight.
    const QTimeZone london("Europe/London");
    // Fails here, with a clear cause, when the system has no time zone data, instead of in the
    // date comparisons below.
    ASSERT_TRUE(london.isValid());
    for (const QDateTime& now : {QDateTime(QDate(2026, 3, 30), QTime(0, 30), london),
                                QDateTime(QDate(2026, 4, 20), QTime(0, 30), london),
                                QDateTime(QDate(2026, 10, 26), QTime(0, 30), london)}) {
        // The moment goes in as UTC, so the days must come from the zone: 00:30 on 30 March in
        // London is still 23:30 on the 29th in UTC. Stepping back 24 hours from there gives 23:30
        // on the 28th in London and would skip the 29th.
        const QStringList keys = ProgressFacts::lastDays(now.toUTC(), 30, london);
        ASSERT_EQ(keys.size(), 30);
        EXPECT_EQ(keys.last(), now.date().toString(Qt::ISODate));
        // Each key has to be the day after the one before it, which rules out both skipped and
        // repeated days.
        for (qsizetype i = 1; i < keys.size(); ++i)
            EXPECT_EQ(QDate::fromString(keys[i - 1], Qt::ISODate).addDays(1), QDate::fromString(keys[i], Qt::ISODate))
                << keys[i].toStdString();
    }
}

TEST(ProgressFactsTest, LegendOutsideEnglishNamesOnlyWhatIsThere)
{
    NVStatsGrid g;
    g.today = QStringLiteral("2025-12-14");
    g.days = {{QStringLiteral("2025-12-12"), NVGridStatus::within},
              {QStringLiteral("2025-12-13"), NVGridStatus::over},
              {QStringLiteral("2025-12-14"), NVGridStatus::none}};
    // Today has no record, but it is explained as today and so adds no entry for "no record".
    EXPECT_EQ(ProgressFacts::legend(g, QStringLiteral("hi")), "solid = within · hatched = over · outlined = today.");
    g.days[0].status = NVGridStatus::off;
    g.days[1].status = NVGridStatus::none;
    // Solid, hatched and outlined stay listed even though no square is within or over any more;
    // the entries for protection off and for no record appear only when such a square exists.
    EXPECT_EQ(ProgressFacts::legend(g, QStringLiteral("hi")),
              "solid = within · hatched = over · struck through = protection off · faint = no record · outlined = today.");
}

TEST(ProgressFactsTest, HeaderFromTheLocalWeek)
{
    ProgressFacts::Source s = weeks({10}, {10, 10, 40, 10, 10, 10, 10});
    // The total is a field of its own and is not summed from the days here, so it is set to the
    // 100 minutes that the seven days add up to.
    s.weekTotal = 100 * 60;
    const ProgressFacts f = facts(s);
    EXPECT_EQ(f.weekRange(), "8 – 14 Dec");
    EXPECT_EQ(f.eyebrow(), "Progress · Week 50 · 8 – 14 Dec");
    EXPECT_EQ(f.title(), (Title{"One hour, ", "forty minutes."}));
    // Only Wednesday, with 40 of 30 minutes, is over, so 6 of 7 days are within.
    EXPECT_EQ(f.withinThisWeek(), (ProgressFacts::Within{6, 7}));
    EXPECT_EQ(f.sentence(), (QList<ProgressFacts::Run>{
                                {"Used this week, all sectors, the last 7 days. 6 of 7 days within the limit.", false}}));
    ProgressFacts::Source atTheCap = s;
    atTheCap.week[3].yt = 1800;
    EXPECT_EQ(facts(atTheCap).withinThisWeek(), (ProgressFacts::Within{5, 7})) << "a day exactly at its limit is not within it";
    const QList<NVWeekRow> rows = f.weekRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].limitMinutes, 30);
    EXPECT_EQ(rows[2].name, "Shorts & Reels");
    ASSERT_EQ(rows[0].days.size(), 7);
    // The third row entry is Wednesday 10 December: the first number is the day of the month, the
    // second the minutes used.
    EXPECT_EQ(rows[0].days[2], (NVWeekDay{"Wed", 10, 40, false, std::nullopt}));
    EXPECT_TRUE(rows[0].days.last().isToday);
    EXPECT_EQ(facts(weeks({}, {})).weekRange(), "");

    // Spanning two months.
    ProgressFacts::Source span;
    // When the first and last day lie in different months, both get a month name; within one month
    // it is written once, at the end.
    span.week = {day(QDate(2025, 11, 29), 1), day(QDate(2025, 12, 5), 1)};
    EXPECT_EQ(facts(span).weekRange(), "29 Nov – 5 Dec");
}

TEST(ProgressFactsTest, SentenceWithTheTimeWonBack)
{
    NVReclaimed running;
    // The first week had 600 minutes, 300 of them by this point of the week. The text therefore
    // compares with the same part, "5 h of its 10 h", and only the figure is marked for emphasis.
    running.baselineMinutes = 600;
    running.expectedMinutes = 300;
    EXPECT_EQ(ProgressFacts::sentenceParts(running, QStringLiteral("Mon 8 Dec"), QStringLiteral("V."), QStringLiteral("en")),
              (QList<ProgressFacts::Run>{
                  {"Reclaimed this week so far, since Mon 8 Dec, against the same part of your first week (", false},
                  {"5 h", true},
                  {" of its 10 h). V.", false}}));
    NVReclaimed over = running;
    // Expected time equal to the baseline means the whole first week is compared, so "so far" and
    // "of its" drop out. Without a start day the "since" part goes too.
    over.expectedMinutes = 600;
    EXPECT_EQ(ProgressFacts::sentenceParts(over, std::nullopt, QStringLiteral("V."), QStringLiteral("en")),
              (QList<ProgressFacts::Run>{{"Reclaimed this week, against your first week (", false},
                                         {"10 h", true},
                                         {"). V.", false}}));
}

TEST(ProgressFactsTest, TheWeekIsTheSevenDaysKeptAndTheEnginesWeekItsCalendarWeek)
{
    // Wednesday 10 December: the seven days kept run from Thursday 4, the
    // engine's week 50 from Monday 8. Limits of 30 minutes; Friday 5 and
    // Monday 8 went over, Thursday 4 was the lightest day.
    const QDateTime wednesday(QDate(2025, 12, 10), QTime(18, 0));
    ProgressFacts::Source s;
    // From Thursday 4 to Wednesday 10. Against 30 minutes only the 40 of Friday and the 31 of
    // Monday are over, which gives 5 of 7 days for the kept days but 2 of 3 for Monday to
    // Wednesday.
    const QList<double> minutes{5, 40, 20, 20, 31, 20, 10};
    for (qsizetype i = 0; i < minutes.size(); ++i)
        s.week << day(QDate(2025, 12, 4).addDays(i), minutes[i]);
    s.firstDay = QStringLiteral("2025-11-01");
    s.limits.yt.daily = s.limits.ig.daily = 1800;
    s.limits.verticals = 600;

    const ProgressFacts local(s, std::nullopt, wednesday, QStringLiteral("en"));
    EXPECT_EQ(local.weekRange(), "4 – 10 Dec");
    EXPECT_EQ(local.withinThisWeek(), (ProgressFacts::Within{5, 7}));
    EXPECT_EQ(local.bestDay(), "Thu 4 Dec · 5 min");
    // Without the engine's figures the header too tells the seven days, under this week's number.
    EXPECT_EQ(local.eyebrow(), "Progress · Week 50 · 4 – 10 Dec");
    EXPECT_EQ(local.sentence(), (QList<ProgressFacts::Run>{
                                    {"Used this week, all sectors, the last 7 days. 5 of 7 days within the limit.", false}}));

    // With the engine's reclaimed time the header tells its calendar week,
    // Monday to today; the week's own figures stay the seven days kept.
    NVStatsSummary summary;
    NVReclaimed reclaimed;
    // The week key makes the header follow the calendar: its range runs to Sunday 14 December
    // although today is the 10th.
    reclaimed.week = QStringLiteral("2025-W50");
    reclaimed.baselineMinutes = 600;
    reclaimed.expectedMinutes = 300;
    reclaimed.reclaimedMinutes = 200;
    summary.reclaimed = reclaimed;
    const ProgressFacts engine(s, summary, wednesday, QStringLiteral("en"));
    EXPECT_EQ(engine.eyebrow(), "Progress · Week 50 · 8 – 14 Dec");
    const QList<ProgressFacts::Run> runs = engine.sentence();
    // last() below needs a run to exist, so an empty sentence has to stop the test here.
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_TRUE(runs.last().text.endsWith("2 of 3 days within the limit.")) << runs.last().text.toStdString();
    // The same three figures as without the summary: the engine's week may change the header and
    // the sentence, but not what is told about the kept days.
    EXPECT_EQ(engine.weekRange(), "4 – 10 Dec");
    EXPECT_EQ(engine.withinThisWeek(), (ProgressFacts::Within{5, 7}));
    EXPECT_EQ(engine.bestDay(), "Thu 4 Dec · 5 min");
}
