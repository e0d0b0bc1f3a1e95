/*
 * Answers the two statistics operations of the account and works out their figures from a story of
 * days. A request passes through refusalHeld() first, which counts it and may end it there;
 * otherwise historyHeld() takes the settings, and the static dayOf() or weekOf() turns them into
 * JSON without touching the object. Both static functions look at single days through storyDay(),
 * so the summary and the weekly report agree about any day. The clock, today's minutes and the
 * e-mail part come from callbacks that run while the lock is held, so they must not call back into
 * this object.
 */
#include "tools/engine-sim/StatsEngine.h"

#include "tools/engine-sim/SimStory.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>

namespace nv::sim {

StatsEngine::StatsEngine(EngineSim& sim, std::function<qint64()> now) : m_sim(sim), m_now(std::move(now))
{
    // The fallback clock is in place before the handlers are installed, because a request calls
    // m_now without checking it.
    if (!m_now)
        m_now = [] { return QDateTime::currentSecsSinceEpoch(); };
    m_sim.setHandler(QStringLiteral("account"), QStringLiteral("summary"), [this](const Request&) { return summary(); });
    m_sim.setHandler(QStringLiteral("account"), QStringLiteral("weekly-report"),
                     [this](const Request& request) { return weeklyReport(request); });
}

StatsEngine::~StatsEngine()
{
    // The handlers hold `this`, so the server is stopped before the members they use are
    // destroyed.
    m_sim.stop();
}

void StatsEngine::setSummary(const std::optional<QJsonObject>& summary)
{
    QMutexLocker locker(&m_lock);
    m_summary = summary;
}

void StatsEngine::setFirstDay(const std::optional<QDate>& day)
{
    QMutexLocker locker(&m_lock);
    m_firstDay = day;
}

void StatsEngine::setTodayMinutes(std::function<qint64()> minutes)
{
    QMutexLocker locker(&m_lock);
    m_todayMinutes = std::move(minutes);
}

// Both callers already hold the lock, and taking it again here would deadlock. Minutes below zero
// count as 0, and so does a missing callback.
StatsEngine::History StatsEngine::historyHeld() const
{
    return {m_firstDay, m_todayMinutes ? std::max<qint64>(0, m_todayMinutes()) : 0};
}

// The same code is registered for both operations, so a test can't refuse one of them alone
// through here.
void StatsEngine::refuse(const QString& code)
{
    QMutexLocker locker(&m_lock);
    m_refusals.add(QStringLiteral("account"), QStringLiteral("summary"), code);
    m_refusals.add(QStringLiteral("account"), QStringLiteral("weekly-report"), code);
}

void StatsEngine::clearRefusals()
{
    QMutexLocker locker(&m_lock);
    m_refusals.clear();
}

int StatsEngine::asked() const
{
    QMutexLocker locker(&m_lock);
    return m_asked;
}

namespace {

constexpr qint64 kBaselineMinutes = 420; // the first week's

// The year is the one the ISO week belongs to, which can differ from the date's own: 30 December
// 2024 gives "2025-W01". weekOf() reads the first four and the last two characters back, so the
// padding has to stay.
QString weekKeyOf(const QDate& day)
{
    int year = 0;
    const int week = day.weekNumber(&year);
    return QString::asprintf("%04d-W%02d", year, week);
}

// One day of the story (SimStory.h); today is the day's use so far, its
// minutes told as YouTube's.
StoryDay storyDay(const QDate& today, const QDate& day, const StatsEngine::History& h)
{
    if (day != today)
        return SimStory::past(today, day, h.firstDay);
    // The history holds minutes and the story counts seconds, so 25 minutes become 1500. Today is
    // counted even at zero minutes.
    return {true, h.todayMinutes * 60, 0, 0, 0};
}

} // namespace

QJsonObject StatsEngine::dayOf(qint64 now, const History& history)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDate today = QDateTime::fromSecsSinceEpoch(now, zone).date();
    // Days are addressed by their distance back from today: 0 is today, 1 is yesterday. The loops
    // below rely on this.
    const auto day = [&](qint64 back) { return storyDay(today, today.addDays(-back), history); };

    // The streak: the days on track up to yesterday; good days: all of them.
    qint64 streak = 0;
    // Today is left out because it isn't over. With yesterday and the day before on track and the
    // third day back not, the streak is 2. A day that isn't counted ends it as well.
    while (day(streak + 1).counted && day(streak + 1).onTrack())
        ++streak;
    qint64 goodDays = 0;
    qint64 onTrack7 = 0;
    // Unlike the streak, this goes on past days off track and stops at the first day that isn't
    // counted, so the story must have such a day for the loop to end. Only the seven days before
    // today enter onTrack7.
    for (qint64 back = 1; day(back).counted; ++back) {
        goodDays += day(back).onTrack() ? 1 : 0;
        onTrack7 += back <= 7 && day(back).onTrack() ? 1 : 0;
    }
    // This week so far and last week, by their days.
    const qint64 weekday = today.dayOfWeek();
    // Monday is weekday 1, so on a Wednesday (3) this adds up days 0 to 2 back, Wednesday to
    // Monday, and last week is days 3 to 9 back, Sunday to Monday.
    qint64 used = 0;
    for (qint64 back = 0; back < weekday; ++back)
        used += day(back).minutes();
    qint64 lastWeek = 0;
    for (qint64 back = weekday; back < weekday + 7; ++back)
        lastWeek += day(back).minutes();
    // Won back against the first week; an engine counting since this week has nothing to compare.
    const QDate first = SimStory::firstDay(today, history.firstDay);
    const bool sinceThisWeek = first >= today.addDays(1 - weekday);
    // The first week's minutes are scaled to the days begun so far: on a Wednesday 420 * 3 / 7 =
    // 180, so 100 minutes used means 80 won back. When counting began this week, expected equals
    // used and the result is 0.
    const qint64 expected = sinceThisWeek ? used : kBaselineMinutes * weekday / 7;
    const qint64 wonBack = std::max<qint64>(0, expected - used);
    // Today is held against one day's share of the first week, 60 minutes: 25 used so far gives
    // 35, and 60 or more gives 0.
    const qint64 wonBackToday = sinceThisWeek ? 0 : std::max<qint64>(0, kBaselineMinutes / 7 - history.todayMinutes);

    // The grid tells each day within the limit or over it.
    QJsonArray grid;
    for (int back = 7; back >= 0; --back) {
        // The grid runs from seven days back to today, oldest first, which makes eight entries.
        // Today stays "none" whatever its minutes are.
        const StoryDay d = day(back);
        const QString status = back == 0 || !d.counted ? QStringLiteral("none")
            : d.within()                               ? QStringLiteral("within")
                                                       : QStringLiteral("over");
        grid.append(QJsonObject{{QStringLiteral("day"), today.addDays(-back).toString(Qt::ISODate)},
                                {QStringLiteral("status"), status}});
    }
    // The focus score isn't worked out from the days: it is 72 as soon as there is one good day
    // and 0 before that. Figures named in seconds are the minutes above times 60.
    return {
        {QStringLiteral("day"), today.toString(Qt::ISODate)},
        {QStringLiteral("timezone"), QString::fromUtf8(zone.id())},
        {QStringLiteral("streak"), streak},
        {QStringLiteral("good_days"), goodDays},
        {QStringLiteral("focus_score"), goodDays > 0 ? 72 : 0},
        {QStringLiteral("time_reclaimed_week"),
         QJsonObject{{QStringLiteral("week"), weekKeyOf(today)},
                     {QStringLiteral("baseline_week"), weekKeyOf(first)},
                     {QStringLiteral("baseline_minutes"), sinceThisWeek ? used : kBaselineMinutes},
                     {QStringLiteral("expected_minutes"), expected},
                     {QStringLiteral("week_minutes"), used},
                     {QStringLiteral("reclaimed_minutes"), wonBack}}},
        {QStringLiteral("grid"), grid},
        {QStringLiteral("improvement"),
         QJsonObject{{QStringLiteral("streak"), streak},
                     {QStringLiteral("days_on_track_7"), onTrack7},
                     {QStringLiteral("won_back_week_seconds"), wonBack * 60},
                     {QStringLiteral("this_week_seconds"), used * 60},
                     {QStringLiteral("last_week_seconds"), lastWeek * 60},
                     {QStringLiteral("won_back_today_seconds"), wonBackToday * 60},
                     {QStringLiteral("days_on_track_total"), goodDays}}},
    };
}

QJsonObject StatsEngine::weekOf(const QString& week, const QDate& todayGiven, const History& history)
{
    // A caller that gives no date gets the system clock's day, not that of an engine's own clock.
    const QDate today = todayGiven.isValid() ? todayGiven : QDate::currentDate();
    const QDate oldest = today.addDays(-kHistoryDays);
    const QDate jan4(week.left(4).toInt(), 1, 4);
    // 4 January always lies in ISO week 1, so stepping back to its Monday gives the start of that
    // week. For "2025-W23", 4 January 2025 is a Saturday (6), five days back is 30 December 2024,
    // and 22 weeks later is Monday 2 June 2025.
    const QDate monday = jan4.addDays(1 - jan4.dayOfWeek() + qint64(week.right(2).toInt() - 1) * 7);
    QJsonArray days;
    qint64 total = 0;
    // Today competes for the best day with its minutes so far, so an unused morning can beat the
    // finished days.
    QJsonObject best;
    qint64 blocked = 0;
    for (int i = 0; i < 7; ++i) {
        const QDate day = monday.addDays(i);
        QJsonObject entry{{QStringLiteral("day"), day.toString(Qt::ISODate)}, {QStringLiteral("weekday"), i + 1}};
        // A day older than the history the engine keeps has no figures to give.
        if (day < oldest) {
            entry.insert(QStringLiteral("locked"), true);
            days.append(entry);
            continue;
        }
        // A day that isn't counted still gets its entry, with only date and weekday, so the list
        // has seven entries in every case.
        const StoryDay d = storyDay(today, day, history);
        if (d.counted) {
            total += d.minutes();
            blocked += d.blocked;
            entry.insert(QStringLiteral("total_minutes"), d.minutes());
            entry.insert(QStringLiteral("within_limit"), d.within());
            // The week's best day: the earliest with the fewest minutes.
            if (best.isEmpty() || d.minutes() < best.value(QStringLiteral("total_minutes")).toInteger())
                best = QJsonObject{{QStringLiteral("day"), day.toString(Qt::ISODate)}, {QStringLiteral("total_minutes"), d.minutes()}};
        }
        days.append(entry);
    }
    // The week is complete once its Sunday lies before today; on that Sunday itself it is not.
    QJsonObject report{{QStringLiteral("week"), week},
            {QStringLiteral("start_day"), monday.toString(Qt::ISODate)},
            {QStringLiteral("end_day"), monday.addDays(6).toString(Qt::ISODate)},
            {QStringLiteral("complete"), monday.addDays(6) < today},
            {QStringLiteral("limit_minutes"), kLimitMinutes},
            {QStringLiteral("days"), days},
            {QStringLiteral("totals"), QJsonObject{{QStringLiteral("total_minutes"), total}}},
            {QStringLiteral("stopped_attempts"), blocked},
            {QStringLiteral("history_days"), kHistoryDays}};
    if (!best.isEmpty())
        report.insert(QStringLiteral("best_day"), best);
    return report;
}

std::optional<Answer> StatsEngine::refusalHeld(const QString& op)
{
    // Counting comes before either refusal, so asked() includes requests that were turned away.
    ++m_asked;
    // An engine from before the statistics does not know the op.
    if (m_sim.version() < 35)
        return Answer::error(QStringLiteral("unknown_operation"));
    return m_refusals.find(QStringLiteral("account"), op);
}

Answer StatsEngine::weeklyReport(const Request& request)
{
    QMutexLocker locker(&m_lock);
    if (const std::optional<Answer> refused = refusalHeld(QStringLiteral("weekly-report")))
        return *refused;
    QString week = request.items.value(QStringLiteral("week"));
    // The week is chosen by the injected clock, so a test that moves the clock also moves the
    // default week.
    const QDate today = QDateTime::fromSecsSinceEpoch(m_now()).date();
    if (week.isEmpty())
        week = weekKeyOf(today);
    QJsonObject reply{{QStringLiteral("report"), weekOf(week, today, historyHeld())}};
    if (m_email) {
        // The e-mail part carries the weekly e-mail setting and whether mails go out at all now.
        QJsonObject email = m_email();
        // An empty object from the callback leaves the e-mail part out, just as having no callback
        // does.
        if (!email.isEmpty()) {
            email.insert(QStringLiteral("sending"), true);
            reply.insert(QStringLiteral("email"), QJsonObject{{QStringLiteral("email"), email}});
        }
    }
    return Answer::ok(reply);
}

void StatsEngine::setWeeklyEmail(std::function<QJsonObject()> email)
{
    QMutexLocker locker(&m_lock);
    m_email = std::move(email);
}

Answer StatsEngine::summary()
{
    QMutexLocker locker(&m_lock);
    if (const std::optional<Answer> refused = refusalHeld(QStringLiteral("summary")))
        return *refused;
    // The argument of value_or is evaluated first, so the day is worked out and its callbacks run
    // even when a set summary is what goes out.
    return Answer::ok({{QStringLiteral("summary"), m_summary.value_or(dayOf(m_now(), historyHeld()))}});
}

} // namespace nv::sim
