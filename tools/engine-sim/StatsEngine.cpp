#include "tools/engine-sim/StatsEngine.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

namespace nv::sim {

StatsEngine::StatsEngine(EngineSim& sim, std::function<qint64()> now) : m_sim(sim), m_now(std::move(now))
{
    if (!m_now)
        m_now = [] { return QDateTime::currentSecsSinceEpoch(); };
    m_sim.setHandler(QStringLiteral("account"), QStringLiteral("summary"), [this](const Request&) { return summary(); });
    m_sim.setHandler(QStringLiteral("account"), QStringLiteral("weekly-report"),
                     [this](const Request& request) { return weeklyReport(request); });
}

StatsEngine::~StatsEngine()
{
    m_sim.stop();
}

void StatsEngine::setSummary(const std::optional<QJsonObject>& summary)
{
    QMutexLocker locker(&m_lock);
    m_summary = summary;
}

void StatsEngine::setStreak(qint64 days)
{
    QMutexLocker locker(&m_lock);
    m_streak = days;
}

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

QJsonObject StatsEngine::dayOf(qint64 now, qint64 streak)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDate today = QDateTime::fromSecsSinceEpoch(now, zone).date();
    int year = 0;
    const int week = today.weekNumber(&year);
    const QString weekKey = QString::asprintf("%04d-W%02d", year, week);
    // The first week counted 420 minutes; this one keeps a quarter under its share.
    const qint64 baseline = 420;
    const qint64 expected = baseline * today.dayOfWeek() / 7;
    const qint64 used = expected * 3 / 4;
    QJsonArray grid;
    for (int back = 7; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        const QString status = back == 0 ? QStringLiteral("none") : back == 3 ? QStringLiteral("over") : QStringLiteral("within");
        grid.append(QJsonObject{{QStringLiteral("day"), day.toString(Qt::ISODate)}, {QStringLiteral("status"), status}});
    }
    return {
        {QStringLiteral("day"), today.toString(Qt::ISODate)},
        {QStringLiteral("timezone"), QString::fromUtf8(zone.id())},
        {QStringLiteral("streak"), streak},
        {QStringLiteral("good_days"), streak + 4},
        {QStringLiteral("focus_score"), 72},
        {QStringLiteral("time_reclaimed_week"),
         QJsonObject{{QStringLiteral("week"), weekKey},
                     {QStringLiteral("baseline_week"), QStringLiteral("2025-W40")},
                     {QStringLiteral("baseline_minutes"), baseline},
                     {QStringLiteral("expected_minutes"), expected},
                     {QStringLiteral("week_minutes"), used},
                     {QStringLiteral("reclaimed_minutes"), expected - used}}},
        {QStringLiteral("grid"), grid},
        {QStringLiteral("improvement"),
         QJsonObject{{QStringLiteral("streak"), streak},
                     {QStringLiteral("days_on_track_7"), 6},
                     {QStringLiteral("won_back_week_seconds"), (expected - used) * 60},
                     {QStringLiteral("this_week_seconds"), used * 60},
                     {QStringLiteral("last_week_seconds"), baseline * 60 * 4 / 5},
                     {QStringLiteral("won_back_today_seconds"), 900},
                     {QStringLiteral("days_on_track_total"), streak + 4}}},
    };
}

QJsonObject StatsEngine::weekOf(const QString& week, const QDate& today)
{
    const QDate oldest = today.isValid() ? today.addDays(-kHistoryDays) : QDate();
    const QDate jan4(week.left(4).toInt(), 1, 4);
    const QDate monday = jan4.addDays(1 - jan4.dayOfWeek() + qint64(week.right(2).toInt() - 1) * 7);
    QJsonArray days;
    qint64 total = 0;
    for (int i = 0; i < 7; ++i) {
        const qint64 minutes = 20 + 9 * i % 25;
        const QDate day = monday.addDays(i);
        // A day older than the history the engine keeps has no figures to give.
        if (oldest.isValid() && day < oldest) {
            days.append(QJsonObject{{QStringLiteral("day"), day.toString(Qt::ISODate)},
                                    {QStringLiteral("weekday"), i + 1},
                                    {QStringLiteral("locked"), true}});
            continue;
        }
        total += minutes;
        days.append(QJsonObject{{QStringLiteral("day"), day.toString(Qt::ISODate)},
                                {QStringLiteral("weekday"), i + 1},
                                {QStringLiteral("total_minutes"), minutes},
                                {QStringLiteral("within_limit"), minutes < 30}});
    }
    return {{QStringLiteral("week"), week},
            {QStringLiteral("start_day"), monday.toString(Qt::ISODate)},
            {QStringLiteral("end_day"), monday.addDays(6).toString(Qt::ISODate)},
            {QStringLiteral("complete"), true},
            {QStringLiteral("limit_minutes"), 30},
            {QStringLiteral("days"), days},
            {QStringLiteral("totals"), QJsonObject{{QStringLiteral("total_minutes"), total}}},
            {QStringLiteral("stopped_attempts"), 3},
            {QStringLiteral("history_days"), kHistoryDays}};
}

std::optional<Answer> StatsEngine::refusalHeld(const QString& op)
{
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
    const QDate today = QDateTime::fromSecsSinceEpoch(m_now()).date();
    if (week.isEmpty()) {
        int year = 0;
        const int number = today.weekNumber(&year);
        week = QString::asprintf("%04d-W%02d", year, number);
    }
    QJsonObject reply{{QStringLiteral("report"), weekOf(week, today)}};
    if (m_email) {
        // The e-mail part carries the weekly e-mail setting and whether mails go out at all now.
        QJsonObject email = m_email();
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
    return Answer::ok({{QStringLiteral("summary"), m_summary.value_or(dayOf(m_now(), m_streak))}});
}

} // namespace nv::sim
