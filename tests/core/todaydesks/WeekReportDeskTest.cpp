#include "core/todaydesks/WeekReportDesk.h"
#include "support/Patience.h"

#include "core/account/AccountInfo.h"
#include "core/today/NVReportWeeks.h"
#include "core/todaydesks/EngineStats.h"
#include "support/FakeClock.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/StatsEngine.h"

#include <QJsonArray>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace nv;

namespace {

// The device ID has a default so that a test can vary it alone under the same masked contact.
AccountInfo reportAccount(std::optional<QString> phone, std::optional<QString> email, QString device = "d1")
{
    AccountInfo a;
    a.linked = true;
    a.phoneMasked = std::move(phone);
    a.emailMasked = std::move(email);
    a.deviceID = std::move(device);
    return a;
}

NVWeeklyReportOutcome failedWith(const QString& text)
{
    NVWeeklyReportOutcome o;
    o.kind = NVWeeklyReportOutcome::Kind::failed;
    o.message = text;
    return o;
}

// A desk in UTC over a fetch that answers with the asked week in its message, held when told.
struct WeekFixture {
    // Wednesday 11 June 2025, noon UTC: this week is 2025-W24.
    test::FakeClock clock{QDateTime(QDate(2025, 6, 11), QTime(12, 0), QTimeZone::utc())};
    // Shared pointers, copied into the fetch below, so that a worker still running after the
    // fixture is gone keeps valid objects.
    std::shared_ptr<std::atomic<int>> sent = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>(0);
    // Must stay below the members above: backend() copies their pointers, and members are
    // initialised in the order they are declared.
    WeekReportDesk desk{backend()};

    WeekReportDesk::Backend backend()
    {
        WeekReportDesk::Backend b;
        // The count goes up before the wait, so sent includes requests that are still held. The
        // week comes back as the message of a failure, which lets a test see which week an outcome
        // belongs to.
        b.fetch = [sent = sent, held = held, gate = gate](const QString& week) {
            ++*sent;
            if (*held)
                gate->acquire();
            return failedWith(week);
        };
        b.summary = [] {
            NVStatsSummary s;
            s.timezone = QStringLiteral("UTC");
            return std::optional<NVStatsSummary>(s);
        };
        return b;
    }
    bool settled(const QString& week)
    {
        // A failed outcome counts as done too, and that is the kind this fetch gives.
        return nv::test::waitUntil([&] { return desk.load(week).kind == WeekReportDesk::Load::Kind::done; }, 5000);
    }
    // Counted from the clock's present time, so the same offset means a later moment once the
    // clock has been advanced.
    QDateTime at(double seconds) const { return clock.now().addMSecs(qint64(seconds * 1000)); }
};

} // namespace

TEST(WeekReportDeskTest, AccountsWithoutAnEmailKeepTheirOwnReports)
{
    // Keyed by the masked e-mail alone, every phone-only account was "".
    const AccountInfo first = reportAccount("+44 ••• 12", std::nullopt);
    const AccountInfo second = reportAccount("+44 ••• 98", std::nullopt);
    EXPECT_NE(WeekReportDesk::accountKey(first), WeekReportDesk::accountKey(second));
    // The same masked phone on another device is another account, while an account with neither
    // contact nor device has no key at all.
    EXPECT_NE(WeekReportDesk::accountKey(first), WeekReportDesk::accountKey(reportAccount("+44 ••• 12", std::nullopt, "d2")));
    EXPECT_EQ(WeekReportDesk::accountKey(AccountInfo{}), std::nullopt);

    WeekFixture f;
    f.desk.refresh(first, f.at(0));
    ASSERT_TRUE(f.settled("2025-W23"));
    // The other account's late reply is dropped, and the cache starts over for it.
    *f.held = true;
    // By now the stored outcome for last week is old enough to be asked for again. With held set,
    // that second request stays open while the account changes.
    f.clock.advance(400);
    f.desk.refresh(first, f.clock.now());
    EXPECT_EQ(f.desk.load("2025-W23").kind, WeekReportDesk::Load::Kind::loading);
    // The generation goes up by one with the change of account, which is how the switch shows from
    // outside while both requests are still open.
    const qint64 before = f.desk.generation();
    f.desk.refresh(second, f.clock.now());
    EXPECT_EQ(f.desk.generation(), before + 1);
    EXPECT_EQ(f.desk.historyDays(), WeekReportDesk::kHistoryDays);
    EXPECT_EQ(f.desk.load("2025-W23").kind, WeekReportDesk::Load::Kind::loading); // the second account's own request
    *f.held = false;
    // Up to two fetches wait at the gate, one for each account, and each takes one permit. With a
    // single permit the second account's own request could stay blocked.
    f.gate->release(2);
    ASSERT_TRUE(f.settled("2025-W23"));
    // One request answered for the first account, one overtaken by the switch, and one for the
    // second account.
    EXPECT_EQ(*f.sent, 3);
}

TEST(WeekReportDeskTest, ShowsLastWeekUnlessAnotherWeekIsChosenInTheWindow)
{
    WeekFixture f;
    const QDateTime now = f.at(0);
    // With nothing chosen, the week before the current one is shown, here W23 as the clock stands
    // in W24.
    EXPECT_EQ(f.desk.week(now), "2025-W23");
    f.desk.setChosen(QStringLiteral("2025-W10"));
    EXPECT_EQ(f.desk.week(now), "2025-W10");
    f.desk.setChosen(QStringLiteral("2023-W10")); // older than the history window
    EXPECT_EQ(f.desk.week(now), "2025-W23");
    // The current week can be chosen although it is not the default.
    f.desk.setChosen(QStringLiteral("2025-W24"));
    EXPECT_EQ(f.desk.week(now), "2025-W24");
}

TEST(WeekReportDeskTest, AWeekIsAskedAgainOnlyOnceItsOutcomeIsOldEnough)
{
    // The current week and past weeks have limits of their own, so both are tried at their edges.
    const struct {
        const char* week;
        double limit;
    } cases[] = {{"2025-W24", WeekReportDesk::kThisWeekSeconds}, {"2025-W23", WeekReportDesk::kPastWeekSeconds}};
    for (const auto& c : cases) {
        WeekFixture f;
        const AccountInfo a = reportAccount(std::nullopt, "a•••@mail.com");
        f.desk.setChosen(QString::fromLatin1(c.week));
        f.desk.refresh(a, f.at(0));
        ASSERT_TRUE(f.settled(c.week));
        // One second short of the limit the stored outcome still serves; at exactly the limit a
        // new request goes out. Both times count from the first refresh, as the fixture's clock
        // stands still.
        f.desk.refresh(a, f.at(c.limit - 1));
        EXPECT_EQ(*f.sent, 1) << c.week;
        f.desk.refresh(a, f.at(c.limit));
        EXPECT_EQ(f.desk.load(c.week).kind, WeekReportDesk::Load::Kind::loading) << c.week;
        ASSERT_TRUE(f.settled(c.week));
        EXPECT_EQ(*f.sent, 2) << c.week;
        EXPECT_EQ(f.desk.load(c.week).outcome->message, c.week);
    }
}

TEST(WeekReportDeskTest, TheStandInReportsTheWeekAskedFor)
{
    test::SimEngine engine(45);
    ASSERT_TRUE(engine.started());
    sim::StatsEngine stats(engine.sim());
    const NVWeeklyReportOutcome outcome = Engine::weeklyReport(QStringLiteral("2025-W23"));
    ASSERT_EQ(outcome.kind, NVWeeklyReportOutcome::Kind::report);
    EXPECT_EQ(outcome.report->week, "2025-W23");
    EXPECT_EQ(outcome.report->days.size(), 7);

    // A week from before the engine's history: its days are locked, with no figures.
    const QDate longAgo = QDate::currentDate().addDays(-sim::StatsEngine::kHistoryDays - 10);
    int year = 0;
    // The week's year can differ from the calendar year, as 30 December 2024 lies in 2025-W01. The
    // key therefore takes the year that weekNumber() hands back, not longAgo.year().
    const int number = longAgo.weekNumber(&year);
    const NVWeeklyReportOutcome old = Engine::weeklyReport(QString::asprintf("%04d-W%02d", year, number));
    ASSERT_EQ(old.kind, NVWeeklyReportOutcome::Kind::report);
    EXPECT_TRUE(std::all_of(old.report->days.begin(), old.report->days.end(),
                            [](const NVWeeklyReport::Day& d) { return d.locked && !d.totalMinutes; }));
    EXPECT_FALSE(outcome.email) << "no e-mail part without the setting";

    // With the weekly e-mail setting the report carries its e-mail part.
    stats.setWeeklyEmail([] { return QJsonObject{{"enabled", true}, {"has_email", true}, {"send_weekday", 1}, {"send_hour", 9}}; });
    const NVWeeklyReportOutcome mailed = Engine::weeklyReport(QStringLiteral("2025-W23"));
    ASSERT_TRUE(mailed.email);
    EXPECT_TRUE(mailed.email->email.enabled);
    EXPECT_EQ(mailed.email->sending, true);

    // This engine now answers the static Engine calls in place of the first. The outcome is
    // needsEngine and asked() stays at 0, so the matter is settled without a request to the
    // statistics.
    test::SimEngine oldEngine(34);
    sim::StatsEngine oldStats(oldEngine.sim());
    EXPECT_EQ(Engine::weeklyReport(QStringLiteral("2025-W23")).kind, NVWeeklyReportOutcome::Kind::needsEngine);
    EXPECT_EQ(oldStats.asked(), 0);
}

// The stand-in's figures tell one story: the streak, the grid and the days on
// track agree; each week has its own days; today counts the day's use and
// later days have no figures; an engine installed today has nothing before.
TEST(WeekReportDeskTest, TheStandInsFiguresTellOneStory)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Taken from the same instant that dayOf() gets, so a run that crosses midnight cannot see two
    // different days.
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    const auto weekKey = [](const QDate& day) {
        int year = 0;
        const int number = day.weekNumber(&year);
        return QString::asprintf("%04d-W%02d", year, number);
    };
    const auto minutesOf = [](const QJsonObject& report) {
        QList<std::optional<qint64>> out;
        for (const QJsonValue& d : report.value("days").toArray()) {
            const QJsonValue m = d.toObject().value("total_minutes");
            // A missing figure stays apart from zero: a day without total_minutes becomes nullopt,
            // while a day with 0 minutes keeps its 0.
            out << (m.isUndefined() ? std::nullopt : std::optional<qint64>(m.toInteger()));
        }
        return out;
    };

    const sim::StatsHistory story{std::nullopt, 4};
    const QJsonObject day = sim::StatsEngine::dayOf(now, story);
    // A week ago over, four days ago time bought, the day before yesterday
    // YouTube's limit reached exactly: on track, so in the streak up to
    // yesterday and in the days on track, but not within the limit on the grid.
    const qint64 streak = day.value("streak").toInteger();
    // Yesterday, two and three days ago; the day with bought time four days back ends the streak.
    EXPECT_EQ(streak, 3);
    EXPECT_EQ(day.value("improvement").toObject().value("streak").toInteger(), streak);
    QStringList grid;
    for (const QJsonValue& cell : day.value("grid").toArray())
        grid << cell.toObject().value("status").toString();
    // Oldest first, from seven days ago to today, which has no verdict yet.
    EXPECT_EQ(grid, (QStringList{"over", "within", "within", "over", "within", "over", "within", "none"}));
    // The days on track are those one, two, three, five and six days ago. The one two days ago
    // counts although its cell says over.
    EXPECT_EQ(day.value("improvement").toObject().value("days_on_track_7").toInteger(), 5);

    const QJsonObject thisWeek = sim::StatsEngine::weekOf(weekKey(today), today, story);
    const QList<std::optional<qint64>> minutes = minutesOf(thisWeek);
    // dayOfWeek() starts at 1 for Monday, the list at 0. On a Wednesday today is at index 2, and
    // indexes 3 to 6 must be without figures.
    const int todayAt = today.dayOfWeek() - 1;
    EXPECT_EQ(minutes.value(todayAt), 4);
    for (int i = todayAt + 1; i < 7; ++i)
        EXPECT_FALSE(minutes.value(i)) << "day " << i << " lies after today";
    EXPECT_FALSE(thisWeek.value("complete").toBool());
    const QJsonObject lastWeek = sim::StatsEngine::weekOf(weekKey(today.addDays(-7)), today, story);
    const QJsonObject weekBefore = sim::StatsEngine::weekOf(weekKey(today.addDays(-14)), today, story);
    EXPECT_NE(minutesOf(lastWeek), minutesOf(weekBefore));
    // The day's summary and last week's report are built by separate calls, so their totals are
    // compared after turning minutes into seconds.
    EXPECT_EQ(day.value("improvement").toObject().value("last_week_seconds").toInteger(),
              lastWeek.value("totals").toObject().value("total_minutes").toInteger() * 60);

    // Installed today: day one.
    const sim::StatsHistory firstRun{today, 0};
    const QJsonObject first = sim::StatsEngine::dayOf(now, firstRun);
    EXPECT_EQ(first.value("streak").toInteger(), 0);
    EXPECT_EQ(first.value("good_days").toInteger(), 0);
    EXPECT_EQ(first.value("time_reclaimed_week").toObject().value("reclaimed_minutes").toInteger(), 0);
    EXPECT_EQ(first.value("improvement").toObject().value("won_back_week_seconds").toInteger(), 0);
    // Last week lies wholly before the install, so its days must have no figure at all; a 0 would
    // claim a day that was counted.
    const QList<std::optional<qint64>> before = minutesOf(sim::StatsEngine::weekOf(weekKey(today.addDays(-7)), today, firstRun));
    EXPECT_TRUE(std::none_of(before.begin(), before.end(), [](const std::optional<qint64>& m) { return m.has_value(); }));
}
