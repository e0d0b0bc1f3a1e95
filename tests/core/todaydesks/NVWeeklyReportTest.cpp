/*
 * Checks how the engine's JSON becomes a weekly report, and how a whole reply becomes an outcome.
 * The texts go through reportJson straight into NVWeeklyReport::fromJson, or through reportReply
 * into NVWeeklyReportOutcome::read, which adds the reply's status and error codes. The reading is
 * lenient about single figures and strict about the week: an unreadable figure is left absent, but
 * without a valid week there is no report. The outcome test relies on that last rule for its
 * incomplete reply.
 */
#include "core/todaydesks/NVWeeklyReport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Text that is not valid JSON gives an empty object here and no error, so a typo in a test's text
// shows up as missing fields.
QJsonObject reportJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

ControlReply reportReply(const char* text, int status = 200)
{
    return {status, reportJson(text)};
}

} // namespace

TEST(NVWeeklyReportTest, ReadsTheReportWhereverItSits)
{
    // The three texts must read alike: the report at the top level, the report nested under
    // "report", and a "report" that is no object, where the outer fields are used. The last also
    // shows that "yes" is taken as true and the text "300" as a number.
    const char* const same[] = {
        R"({"week":"2025-W23","complete":true,"totals":{"total_minutes":300}})",
        R"({"report":{"week":"2025-W23","complete":true,"totals":{"total_minutes":300}}})",
        R"({"report":"not an object","week":"2025-W23","complete":"yes","totals":{"total_minutes":"300"}})",
    };
    for (const char* text : same) {
        const auto r = NVWeeklyReport::fromJson(reportJson(text));
        ASSERT_TRUE(r) << text;
        EXPECT_EQ(r->week, "2025-W23");
        EXPECT_TRUE(r->complete);
        EXPECT_EQ(r->totalMinutes, 300);
    }
    // No ISO year has a week 54, so the week does not read and the report goes with it; the next
    // text has no week at all.
    EXPECT_EQ(NVWeeklyReport::fromJson(reportJson(R"({"week":"2025-W54"})")), std::nullopt);
    EXPECT_EQ(NVWeeklyReport::fromJson(reportJson(R"({"days":[]})")), std::nullopt);
}

TEST(NVWeeklyReportTest, DaysAndFigures)
{
    // Seven entries go in and three come out. Dropped are weekday 0, the entry without a day,
    // weekday 8 and the bare text, since a day needs its key and a weekday from 1 to 7.
    const auto r = NVWeeklyReport::fromJson(reportJson(R"({"week":"2025-W23","timezone":"Nowhere/Land",
        "days":[{"day":"2025-06-02","weekday":1,"total_minutes":40,"within_limit":true},
                {"day":"2025-06-03","weekday":0,"total_minutes":10},
                {"weekday":3},
                {"day":"2025-06-05","weekday":8},
                "text",
                {"day":"2025-06-06","weekday":5,"locked":true,"total_minutes":40,"within_limit":false},
                {"day":"2025-06-07","weekday":"6","total_minutes":12.9}],
        "totals":{"days_within_limit":9},"days_within_limit":4,"stopped_attempts":2,
        "wallet":{"minutes_spent":15,"money_spent":{"display":"€1.50"}},
        "best_day":{"day":"2025-06-02"},"history_days":396})"));
    ASSERT_TRUE(r);
    // A timezone name that is not known is dropped without losing the report.
    EXPECT_EQ(r->timezone, std::nullopt);
    ASSERT_EQ(r->days.size(), 3);
    EXPECT_EQ(r->days[0], (NVWeeklyReport::Day{"2025-06-02", 1, 40, true, false}));
    // A locked day has no minutes and no verdict.
    EXPECT_EQ(r->days[1], (NVWeeklyReport::Day{"2025-06-06", 5, std::nullopt, std::nullopt, true}));
    // The weekday is accepted as text, and 12.9 minutes are cut to 12, not rounded to 13.
    EXPECT_EQ(r->days[2], (NVWeeklyReport::Day{"2025-06-07", 6, 12, std::nullopt, false}));
    // Only the report's own count, never the one inside "totals".
    EXPECT_EQ(r->daysWithinLimit, 4);
    // The text has no "stopped_reported"; the two stopped attempts alone make it true.
    EXPECT_TRUE(r->stoppedReported);
    EXPECT_EQ(r->walletMinutes, 15);
    EXPECT_EQ(r->moneySpent, QStringLiteral("€1.50"));
    // The best day has a key but no minutes, and without them it is left out as a whole.
    EXPECT_EQ(r->bestDay, std::nullopt);
    EXPECT_EQ(r->historyDays, 396);

    // An explicit flag wins over the count, in both directions. Without the flag, only a count
    // above zero means reported, so 0 and a missing count read the same.
    const struct {
        const char* text;
        bool reported;
    } stopped[] = {{R"({"week":"2025-W23","stopped_attempts":0})", false},
                   {R"({"week":"2025-W23"})", false},
                   {R"({"week":"2025-W23","stopped_attempts":2,"stopped_reported":false})", false},
                   {R"({"week":"2025-W23","stopped_reported":true})", true}};
    for (const auto& c : stopped)
        EXPECT_EQ(NVWeeklyReport::fromJson(reportJson(c.text))->stoppedReported, c.reported) << c.text;
}

TEST(NVWeeklyReportTest, EveryEntryIsKeptAndOnlyFiguresThatCannotBeHeldReadAsAbsent)
{
    // The figures sit just outside what a calendar allows: a day has 1440 minutes, a week 10080
    // minutes and 7 days. A range check added to the reader would break these expectations.
    const auto r = NVWeeklyReport::fromJson(reportJson(R"({"week":"2025-W23","limit_minutes":1441,
        "days":[{"day":"2025-06-02","weekday":1,"total_minutes":1441},{"day":"2025-06-03","weekday":2,"total_minutes":-1},
                {"day":"2025-06-04","weekday":3,"total_minutes":1e19}],
        "totals":{"total_minutes":10081},"days_within_limit":8,"days_counted":-1,"stopped_attempts":1e13,
        "wallet":{"minutes_spent":"1e15"},"best_day":{"day":"2025-06-02","total_minutes":1e300},"history_days":36601})"));
    ASSERT_TRUE(r);
    // The report's own figures have no range: a long day is still a reading.
    EXPECT_EQ(r->limitMinutes, 1441);
    ASSERT_EQ(r->days.size(), 3);
    EXPECT_EQ(r->days[0].totalMinutes, 1441);
    EXPECT_EQ(r->days[1].totalMinutes, -1) << "no range rule, not even below zero";
    // 1e19 is above the largest qint64, about 9.22e18. The day itself stays and only its minutes
    // are absent, unlike the best day below, which is dropped whole.
    EXPECT_EQ(r->days[2].totalMinutes, std::nullopt) << "more than a whole number holds";
    EXPECT_EQ(r->totalMinutes, 10081);
    EXPECT_EQ(r->daysWithinLimit, 8);
    EXPECT_EQ(r->daysCounted, -1);
    EXPECT_EQ(r->stoppedAttempts, qint64(1e13));
    EXPECT_EQ(r->walletMinutes, qint64(1e15));
    EXPECT_EQ(r->bestDay, std::nullopt) << "its minutes do not fit a whole number";
    EXPECT_EQ(r->historyDays, 36601);

    // Every day the engine gives is kept, in its order.
    QJsonArray days;
    // Nine entries run from 2025-06-02 to 2025-06-10, more than a week holds. The weekday wraps
    // after 7, because an entry with weekday 8 would be dropped for that reason instead.
    for (int i = 0; i < 9; ++i)
        days.append(QJsonObject{{"day", QStringLiteral("2025-06-%1").arg(i + 2, 2, 10, QLatin1Char('0'))}, {"weekday", i % 7 + 1},
                                {"total_minutes", 1440}});
    // 9e18 still fits in a qint64, so it is kept, where the 1e19 above was not.
    const auto all = NVWeeklyReport::fromJson(QJsonObject{{"week", "2025-W23"}, {"days", days},
                                                          {"stopped_attempts", 9e18}});
    ASSERT_TRUE(all);
    ASSERT_EQ(all->days.size(), 9);
    EXPECT_EQ(all->days.last().day, "2025-06-10");
    EXPECT_EQ(all->stoppedAttempts, qint64(9e18));
}

TEST(NVWeeklyReportTest, OutcomeOfAReply)
{
    using K = NVWeeklyReportOutcome::Kind;
    // The settings sit two levels deep, under "email" and again under "email"; the next reply has
    // only the outer level.
    const NVWeeklyReportOutcome good =
        NVWeeklyReportOutcome::read(reportReply(R"({"ok":true,"week":"2025-W23","email":{"email":{"enabled":true,"sending":false}}})"));
    EXPECT_EQ(good.kind, K::report);
    ASSERT_TRUE(good.email);
    EXPECT_TRUE(good.email->email.enabled);
    EXPECT_EQ(good.email->sending, false);
    // An e-mail part without a readable "enabled" is left out, not the report.
    const NVWeeklyReportOutcome noEmail =
        NVWeeklyReportOutcome::read(reportReply(R"({"ok":true,"week":"2025-W23","email":{"sending":true}})"));
    EXPECT_EQ(noEmail.kind, K::report);
    EXPECT_EQ(noEmail.email, std::nullopt);

    // The reply says ok, but week 54 does not read, so the outcome is a failure with its own
    // message and not an empty report.
    const NVWeeklyReportOutcome incomplete = NVWeeklyReportOutcome::read(reportReply(R"({"ok":true,"week":"2025-W54"})"));
    EXPECT_EQ(incomplete.kind, K::failed);
    EXPECT_EQ(incomplete.message, "The weekly report was incomplete. Try again.");
    // Both error codes lead to the same outcome; other refusals, such as "not_linked" below, are
    // plain failures with a message to show.
    EXPECT_EQ(NVWeeklyReportOutcome::read(reportReply(R"({"ok":false,"error":"unknown_operation"})")).kind, K::needsEngine);
    EXPECT_EQ(NVWeeklyReportOutcome::read(reportReply(R"({"ok":false,"error":"engine_outdated"})")).kind, K::needsEngine);
    const NVWeeklyReportOutcome refused = NVWeeklyReportOutcome::read(reportReply(R"({"ok":false,"error":"not_linked"})"));
    EXPECT_EQ(refused.kind, K::failed);
    EXPECT_FALSE(refused.message.isEmpty());
    // A default-constructed reply, with nothing filled in, must also end as a failure.
    EXPECT_EQ(NVWeeklyReportOutcome::read(ControlReply{}).kind, K::failed);
}
