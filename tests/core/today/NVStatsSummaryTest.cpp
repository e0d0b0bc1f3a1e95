/*
 * Reads the stats summary out of JSON replies and checks which figures are kept, dropped or
 * replaced. A summary exists as soon as one figure key is present, and each bad value then becomes
 * an absent optional without spoiling its neighbours. The reclaimed time and the improvement block
 * are nested readings with rules of their own. The last test takes a reclaimed figure further, to
 * the words for its period, with the current time and zone passed in so that the result does not
 * depend on the day it runs.
 */
#include "core/today/NVStatsSummary.h"

#include "core/today/NVReportWeeks.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Three plain minute counts stand in a row here: baseline, expected, then reclaimed. The compiler
// cannot tell them apart, so keep the order when adding a case.
NVReclaimed reclaimed(std::optional<QString> week, qint64 baseline, qint64 expected, qint64 minutes,
                      std::optional<qint64> weekMinutes = std::nullopt, std::optional<QString> baselineWeek = std::nullopt)
{
    NVReclaimed r;
    r.week = std::move(week);
    r.baselineWeek = std::move(baselineWeek);
    r.baselineMinutes = baseline;
    r.expectedMinutes = expected;
    r.weekMinutes = weekMinutes;
    r.reclaimedMinutes = minutes;
    return r;
}

// Text that does not parse, or is not an object at the top, gives an empty object without any
// error. A typo in a test's JSON therefore shows up as a missing summary.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(NVStatsSummaryTest, FindsTheSummaryObject)
{
    // Only "ok": no summary at all.
    EXPECT_EQ(NVStatsSummary::fromJson(json(R"({"ok":true})")), std::nullopt);
    // "ok" with an inner summary reads the inner one.
    const auto inner = NVStatsSummary::fromJson(json(R"({"ok":true,"summary":{"streak":9}})"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->streak, 9);
    // Without "ok" the object itself, holding nothing else.
    NVStatsSummary four;
    four.streak = 4;
    EXPECT_EQ(NVStatsSummary::fromJson(json(R"({"streak":4})")), four);
    // No figure key at all, even with other members.
    EXPECT_EQ(NVStatsSummary::fromJson(json(R"({"timezone":"UTC","other":1})")), std::nullopt);
    // A figure key counts by presence, whatever its value.
    EXPECT_TRUE(NVStatsSummary::fromJson(json(R"({"money_month":null})")));
}

TEST(NVStatsSummaryTest, ReadsEachFieldLeniently)
{
    // Each row has a figure key, so a summary must exist even where both expected values are
    // absent. Digits in a string are read as a number, and 3.9 loses its fraction to become 3. A
    // focus score of 100 is kept while 101 is dropped, not clamped.
    const struct {
        const char* reply;
        std::optional<qint64> streak;
        std::optional<qint64> focus;
    } numbers[] = {
        {R"({"streak":"12"})", 12, std::nullopt}, {R"({"streak":3.9})", 3, std::nullopt},
        {R"({"streak":-1})", std::nullopt, std::nullopt}, {R"({"streak":true})", std::nullopt, std::nullopt},
        {R"({"streak":1e300})", std::nullopt, std::nullopt}, {R"({"focus_score":100})", std::nullopt, 100},
        {R"({"focus_score":101})", std::nullopt, std::nullopt}, {R"({"focus_score":-1})", std::nullopt, std::nullopt},
    };
    for (const auto& c : numbers) {
        const auto s = NVStatsSummary::fromJson(json(c.reply));
        ASSERT_TRUE(s) << c.reply;
        EXPECT_EQ(s->streak, c.streak) << c.reply;
        EXPECT_EQ(s->focusScore, c.focus) << c.reply;
    }

    const auto s = NVStatsSummary::fromJson(json(R"({"day":"2025-6-3","timezone":"Mars/Olympus","good_days":-2,
        "money_month":{"display":"  12,50 €  "}})"));
    // The unpadded day, the unknown zone and the negative count are each dropped alone; the money
    // text of the same reply is still read, with its outer spaces trimmed.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->day, std::nullopt);
    EXPECT_EQ(s->timezone, std::nullopt);
    EXPECT_EQ(s->goodDays, std::nullopt);
    EXPECT_EQ(s->moneyMonth, QStringLiteral("12,50 €"));
    // A zone that could not be read falls back to the system's zone.
    EXPECT_EQ(NVStatsSummary::zoneOf(s), QTimeZone::systemTimeZone());

    const auto known = NVStatsSummary::fromJson(json(R"({"day":"2025-06-03","timezone":"Asia/Kolkata","money_month":"12"})"));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->day, QStringLiteral("2025-06-03"));
    EXPECT_EQ(known->timezone, QStringLiteral("Asia/Kolkata"));
    // The amount is taken from "display" inside an object, so a bare string gives none.
    EXPECT_EQ(known->moneyMonth, std::nullopt);
    EXPECT_EQ(NVStatsSummary::zoneOf(known).id(), "Asia/Kolkata");
}

TEST(NVStatsSummaryTest, ReclaimedFigure)
{
    // The flag follows the presence of the key alone, so a null still sets it. The figure itself
    // needs both reclaimed and baseline minutes, neither negative. Missing or negative expected
    // minutes take the baseline's value: -3 with a baseline of 400 reads as 400. A bad week or
    // week count is left out and the figure stays.
    const struct {
        const char* value;
        bool says;
        std::optional<NVReclaimed> reclaimed;
    } cases[] = {
        {R"({"streak":1})", false, std::nullopt},
        {R"({"time_reclaimed_week":null})", true, std::nullopt},
        {R"({"time_reclaimed_week":{"reclaimed_minutes":5}})", true, std::nullopt},
        {R"({"time_reclaimed_week":{"reclaimed_minutes":-5,"baseline_minutes":10}})", true, std::nullopt},
        {R"({"time_reclaimed_week":{"reclaimed_minutes":5,"baseline_minutes":400,"expected_minutes":-3,"week":"2025-W54",
             "baseline_week":"2025-W02","week_minutes":-1}})",
         true, reclaimed(std::nullopt, 400, 400, 5, std::nullopt, QStringLiteral("2025-W02"))},
        {R"({"time_reclaimed_week":{"reclaimed_minutes":"95","baseline_minutes":420,"expected_minutes":300,
             "week":"2025-W23","week_minutes":205}})",
         true, reclaimed(QStringLiteral("2025-W23"), 420, 300, 95, 205)},
        // The figures have no range beyond not negative; only one that does not fit a whole number is no reading.
        {R"({"time_reclaimed_week":{"reclaimed_minutes":10080,"baseline_minutes":10081}})", true,
         reclaimed(std::nullopt, 10081, 10081, 10080)},
        {R"({"time_reclaimed_week":{"reclaimed_minutes":9223372036854775807,"baseline_minutes":420}})", true, std::nullopt},
        // Reclaimed minutes are shown as seconds: beyond what those hold they are no reading.
        {R"({"time_reclaimed_week":{"reclaimed_minutes":1.5e18,"baseline_minutes":420}})", true, std::nullopt},
        {R"({"time_reclaimed_week":{"reclaimed_minutes":1.5e17,"baseline_minutes":420}})", true,
         reclaimed(std::nullopt, 420, 420, qint64(1.5e17))},
        {R"({"time_reclaimed_week":{"reclaimed_minutes":5,"baseline_minutes":420,"expected_minutes":1e15,
             "week_minutes":"4e18"}})",
         true, reclaimed(std::nullopt, 420, qint64(1e15), 5, qint64(4e18))},
    };
    for (const auto& c : cases) {
        const auto s = NVStatsSummary::fromJson(json(c.value));
        ASSERT_TRUE(s) << c.value;
        EXPECT_EQ(s->saysReclaimed, c.says) << c.value;
        // The seconds limit works out like this: 1.5e17 minutes are 9e18 seconds, which still fit
        // a qint64 of about 9.22e18, while 1.5e18 minutes do not. Week minutes are not held to
        // that limit, so 4e18 passes.
        EXPECT_EQ(s->reclaimed, c.reclaimed) << c.value;
    }
}

TEST(NVStatsSummaryTest, ImprovementFigures)
{
    const auto s = NVStatsSummary::fromJson(json(R"({"improvement":{"streak":4,"days_on_track_7":"6",
        "won_back_week_seconds":-1,"this_week_seconds":7200,"last_week_seconds":9000.7,"first_week_day":8,
        "won_back_today_seconds":600,"days_on_track_total":31}})"));
    ASSERT_TRUE(s && s->improvement);
    // The initialiser is positional, so a new field in the middle of the struct shifts these
    // values. Here -1 and the first week day 8 become absent, "6" becomes 6 and 9000.7 becomes
    // 9000.
    EXPECT_EQ(*s->improvement, (NVImprovement{4, 6, std::nullopt, 7200, 9000, std::nullopt, 600, 31}));
    // An empty object is a reading with nothing in it; something that is not an object is no
    // reading.
    EXPECT_EQ(NVImprovement::fromJson(QJsonObject{}), NVImprovement{});
    EXPECT_EQ(NVImprovement::fromJson(QJsonArray{}), std::nullopt);
    EXPECT_EQ(NVImprovement::fromJson(QJsonObject{{"first_week_day", 1}})->firstWeekDay, 1);

    // Beyond "negative reads as absent" and the first week's 1 to 7, no range: only a
    // number that does not fit a whole number is absent.
    const auto far = NVImprovement::fromJson(QJsonObject{{"streak", 1e13}, {"days_on_track_7", 8},
                                                         {"won_back_week_seconds", 1e15}, {"this_week_seconds", 9e18},
                                                         {"last_week_seconds", "1e13"}, {"won_back_today_seconds", 4e18},
                                                         {"days_on_track_total", 1e19}, {"first_week_day", 8}});
    // 9e18 is just below the largest qint64 and stays, 1e19 is above it and is dropped. The last
    // JSON keys come in a different order from the fields: the first week day is sixth here, the
    // total eighth.
    EXPECT_EQ(far, (NVImprovement{qint64(1e13), 8, qint64(1e15), qint64(9e18), qint64(1e13), std::nullopt, qint64(4e18),
                                  std::nullopt}));
    const auto summary = NVStatsSummary::fromJson(json(R"({"streak":36601,"good_days":1e17,"focus_score":101})"));
    EXPECT_EQ(summary->streak, 36'601);
    EXPECT_EQ(summary->goodDays, qint64(1e17));
    EXPECT_EQ(summary->focusScore, std::nullopt);
}

TEST(NVStatsSummaryTest, PeriodWordsFollowTheWeek)
{
    const QTimeZone utc = QTimeZone::utc();
    const QDateTime wednesday(QDate(2025, 6, 4), QTime(10, 0), utc); // 2025-W23, Monday 2 June
    const QString monday = NVReportWeeks::dayLabel(QStringLiteral("2025-06-02"));
    const NVReclaimed running = reclaimed(std::nullopt, 420, 300, 40);
    // With no week named, the start is the Monday of the week that holds the given time: Wednesday
    // 4 June leads back to 2 June.
    EXPECT_EQ(running.since(wednesday, utc), monday);
    EXPECT_EQ(running.period(wednesday, utc), "this week so far, since " + monday);

    NVReclaimed done = running;
    done.expectedMinutes = 420;
    done.week = QStringLiteral("2025-W22");
    // A finished week, with expected minutes equal to the baseline and a week of its own, is
    // worded by the shared week label instead of "so far".
    EXPECT_EQ(done.period(wednesday, utc), NVReportWeeks::label(QStringLiteral("2025-W22"), utc, wednesday));
    // ISO week 22 of 2025 starts on Monday 26 May, seven days before the running week. The check
    // stops after the day number and leaves the rest of the label open.
    EXPECT_TRUE(done.period(wednesday, utc).startsWith("Week 22 \u00b7 26 "));
}
