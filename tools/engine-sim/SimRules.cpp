// The stand-in's daily limits, emergency minutes and passes.
#include "tools/engine-sim/SimWorld.h"

#include <QRandomGenerator>

namespace nv::sim {

namespace {
constexpr qint64 kEmergencySeconds = 180; // the now door's three minutes
constexpr qint64 kPassSeconds = 120; // the later door's two minutes
// The later door opens after a wait drawn at random, 3 to 5 minutes, as its sheet and Limits promise.
constexpr int kPassWaitLeast = 180;
constexpr int kPassWaitMost = 300;
constexpr int kRaiseWaitLeast = 3 * 86400;
constexpr int kRaiseWaitMost = 4 * 86400;

// A door refusal as the engine words it: its code beside a text for people.
Answer doorRefusal(const QString& code, const QString& message)
{
    return {200, QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("code"), code},
                             {QStringLiteral("error"), message}}, std::nullopt};
}
} // namespace

Answer SimWorld::limit(const Request& request)
{
    const QString sector = request.items.value(QStringLiteral("sector"));
    QStringList apps;
    if (sector == u"both")
        apps = {QStringLiteral("yt"), QStringLiteral("ig")};
    else if (sector == u"yt" || sector == u"ig")
        apps = {sector};
    else
        return Answer::error(QStringLiteral("bad_sector"));

    QMutexLocker locker(&m_lock);
    if (request.op == u"cancel") {
        for (const QString& app : apps)
            m_limits[app].pendingDaily.reset();
    } else if (request.op == u"set") {
        bool ok = false;
        const qint64 minutes = request.items.value(QStringLiteral("min")).toLongLong(&ok);
        if (!ok || minutes <= 0 || minutes > 1440)
            return Answer::error(QStringLiteral("bad_minutes"));
        const qint64 seconds = minutes * 60;
        // Today stays judged by the limits it began with.
        keepDayLimitsHeld();
        for (const QString& app : apps) {
            AppLimit& limit = m_limits[app];
            if (seconds <= limit.daily) {
                // Stricter at once; it also drops a raise that was waiting.
                limit.daily = seconds;
                limit.pendingDaily.reset();
            } else {
                // A looser limit waits a random 3 to 4 days, as the screens promise.
                limit.pendingDaily = seconds;
                limit.pendingAt = now() + double(QRandomGenerator::global()->bounded(kRaiseWaitLeast, kRaiseWaitMost + 1));
            }
        }
    } else {
        return Answer::error(QStringLiteral("unknown_op"));
    }
    writeFiles();
    return Answer::ok({{QStringLiteral("limits"), limitsHeld()}});
}

void SimWorld::setDailyLimits(const QMap<QString, qint64>& minutes)
{
    QMutexLocker locker(&m_lock);
    // An install's limits are the day's from its start.
    m_dayLimitsOf = {};
    for (auto it = m_limits.begin(); it != m_limits.end(); ++it) {
        const qint64 given = minutes.value(it.key(), minutes.value(QStringLiteral("both")));
        if (given > 0) {
            it->daily = given * 60;
            it->pendingDaily.reset();
        }
    }
    writeFiles();
}

Answer SimWorld::emergency(const Request& request)
{
    const QString target = request.items.value(QStringLiteral("target"));
    if (target.isEmpty())
        return Answer::error(QStringLiteral("bad_target"));
    QMutexLocker locker(&m_lock);
    if (const std::optional<QString> locked = focusLockedHeld())
        return doorRefusal(QStringLiteral("focus_locked"), *locked);
    if (const std::optional<QString> closed = scheduleClosesHeld(target))
        return doorRefusal(QStringLiteral("schedule_on"), *closed);
    QJsonObject grant = m_grants.value(target).toObject();
    const double t = now();
    if (grant.value(QStringLiteral("emerg_until")).toDouble() > t - 86400)
        return doorRefusal(QStringLiteral("used_today"), QStringLiteral("Emergency minutes are used for today."));
    const double until = t + kEmergencySeconds;
    grant.insert(QStringLiteral("emerg_until"), until);
    m_grants.insert(target, grant);
    writeFiles();
    return Answer::ok({{QStringLiteral("target"), target}, {QStringLiteral("until"), until}});
}

Answer SimWorld::pass(const Request& request)
{
    const QString target = request.items.value(QStringLiteral("target"));
    if (request.op != u"request")
        return Answer::error(QStringLiteral("unknown_op"));
    if (target.isEmpty())
        return Answer::error(QStringLiteral("bad_target"));
    QMutexLocker locker(&m_lock);
    if (const std::optional<QString> locked = focusLockedHeld())
        return doorRefusal(QStringLiteral("focus_locked"), *locked);
    if (const std::optional<QString> closed = scheduleClosesHeld(target))
        return doorRefusal(QStringLiteral("schedule_on"), *closed);
    const double t = now();
    if (!m_pass.isEmpty() && m_pass.value(QStringLiteral("until")).toDouble() > t)
        return doorRefusal(QStringLiteral("pass_pending"), QStringLiteral("A pass is already waiting to open."));
    const double at = t + QRandomGenerator::global()->bounded(kPassWaitLeast, kPassWaitMost + 1);
    m_pass = {{QStringLiteral("target"), target}, {QStringLiteral("at"), at}, {QStringLiteral("until"), at + kPassSeconds}};
    m_passLog.append(t);
    writeFiles();
    return Answer::ok({{QStringLiteral("pass"), m_pass}});
}

} // namespace nv::sim
