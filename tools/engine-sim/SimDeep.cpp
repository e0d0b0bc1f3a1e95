// The stand-in's one Deep Focus session: started with a length in minutes
// (or "0700", until seven the next morning), read back, and cancelled while
// its cancel window is open.
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>

namespace nv::sim {

namespace {
QString iso(double seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).toString(Qt::ISODate);
}
} // namespace

QJsonObject SimWorld::deepJson() const
{
    QJsonObject out{{QStringLiteral("active"), m_deepActive},
                    {QStringLiteral("offline"), false},
                    {QStringLiteral("allowed_sites"), QJsonArray::fromStringList(m_allowed)},
                    {QStringLiteral("tips"), QJsonArray()}};
    if (!m_session.isEmpty()) {
        out.insert(QStringLiteral("session"), m_session);
        if (m_deepActive)
            out.insert(QStringLiteral("engine_id"), m_session.value(QStringLiteral("id")));
    }
    return out;
}

Answer SimWorld::deep(const Request& request)
{
    QMutexLocker locker(&m_lock);
    const double t = now();
    if (m_deepActive && QDateTime::fromString(m_session.value(QStringLiteral("ends_at")).toString(), Qt::ISODate)
                                .toSecsSinceEpoch() <= qint64(t)) {
        m_deepActive = false;
        m_session.insert(QStringLiteral("status"), "done");
    }
    const QString& op = request.op;
    if (op == u"get") {
        return Answer::ok(deepJson());
    }
    if (op == u"start") {
        if (m_deepActive)
            return Answer::error(QStringLiteral("deep_active"));
        const QString duration = request.items.value(QStringLiteral("duration"));
        double ends = 0;
        bool ok = false;
        if (duration == u"0700") {
            const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(t));
            ends = double(QDateTime(local.date().addDays(1), QTime(7, 0)).toSecsSinceEpoch());
        } else {
            const qint64 minutes = duration.toLongLong(&ok);
            if (!ok || minutes <= 0 || minutes > 1440)
                return Answer::error(QStringLiteral("bad_duration"));
            ends = t + double(minutes * 60);
        }
        m_deepActive = true;
        m_session = {{QStringLiteral("id"), QStringLiteral("deep_%1").arg(++m_counter)},
                     {QStringLiteral("status"), "active"},
                     {QStringLiteral("started_at"), iso(t)},
                     {QStringLiteral("ends_at"), iso(ends)},
                     {QStringLiteral("cancel_until"), iso(t + m_cancelWindow)},
                     {QStringLiteral("hold_seconds"), 10},
                     {QStringLiteral("wait_minutes"), 30}};
        return Answer::ok(deepJson());
    }
    if (op == u"cancel") {
        if (!m_deepActive)
            return Answer::error(QStringLiteral("no_session"));
        const QString until = m_session.value(QStringLiteral("cancel_until")).toString();
        if (QDateTime::fromString(until, Qt::ISODate).toSecsSinceEpoch() < qint64(t))
            return {200,
                    {{QStringLiteral("ok"), false},
                     {QStringLiteral("code"), "cancel_window_over"},
                     {QStringLiteral("message"), "This session can no longer be cancelled."},
                     {QStringLiteral("cancel_until"), until}},
                    {}};
        m_deepActive = false;
        m_session.insert(QStringLiteral("status"), "cancelled");
        return Answer::ok(deepJson());
    }
    if (op == u"allow-set") {
        const QString domain = request.items.value(QStringLiteral("domain"));
        if (domain.isEmpty())
            return Answer::error(QStringLiteral("bad_domain"));
        if (!m_allowed.contains(domain))
            m_allowed.append(domain);
        return Answer::ok(deepJson());
    }
    if (op == u"allow-clear") {
        m_allowed.clear();
        return Answer::ok(deepJson());
    }
    return Answer::error(QStringLiteral("unknown_op"));
}

} // namespace nv::sim
