// The stand-in's one Deep Focus session: started with a length in minutes
// (or "0700", until seven the next morning), read back, cancelled while its
// cancel window is open, left slowly (a wait, then "freed", once a day) or
// kept after all, with the sites kept open and the tips not yet seen.
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>

#include <algorithm>

namespace nv::sim {

namespace {

// Drops the fraction of a second: 1000.7 is written as second 1000. The session keeps its times in
// this form, and secondsOf() reads them back for comparing.
QString iso(double seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).toString(Qt::ISODate);
}

double secondsOf(const QJsonValue& iso)
{
    return double(QDateTime::fromString(iso.toString(), Qt::ISODate).toSecsSinceEpoch());
}

QString localDay(double seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds)).date().toString(Qt::ISODate);
}

constexpr qint64 kHoldSeconds = 10;
constexpr qint64 kWaitMinutes = 30;

} // namespace

// Doesn't settle the session itself, so deep() does that first. A finished session is still
// reported with its final status, but without "engine_id" and the end moments, which need an
// active one.
QJsonObject SimWorld::deepJson() const
{
    QJsonObject out{{QStringLiteral("active"), m_deepActive},
                    {QStringLiteral("offline"), false},
                    {QStringLiteral("allowed_sites"), QJsonArray::fromStringList(m_allowed)},
                    {QStringLiteral("tips"), QJsonArray::fromStringList(m_tips)}};
    if (!m_session.isEmpty()) {
        out.insert(QStringLiteral("session"), m_session);
        if (m_deepActive)
            out.insert(QStringLiteral("engine_id"), m_session.value(QStringLiteral("id")));
    }
    if (m_deepActive && m_deepUntilAt)
        out.insert(QStringLiteral("until_at"), iso(*m_deepUntilAt));
    if (m_deepActive && m_deepLocalEndAt)
        out.insert(QStringLiteral("local_end_at"), iso(*m_deepLocalEndAt));
    return out;
}

// These moments are only reported by deepJson(); settleDeepHeld() goes by the session's own
// "ends_at".
void SimWorld::setDeepEnds(std::optional<double> untilAt, std::optional<double> localEndAt)
{
    QMutexLocker locker(&m_lock);
    m_deepUntilAt = untilAt;
    m_deepLocalEndAt = localEndAt;
}

// Needs the lock held by the caller. The session object stays, so its last status can still be
// read.
void SimWorld::endDeepHeld(const QString& status)
{
    m_deepActive = false;
    m_session.insert(QStringLiteral("status"), status);
}

// A session past its end, or past its pending slow exit, is over.
void SimWorld::settleDeepHeld()
{
    // Without this check, a session that was cancelled would later have its status overwritten
    // with "done".
    if (!m_deepActive)
        return;
    const double t = now();
    // The slow exit is tested first because it can fall on the very same second as the session's
    // end; the status is then "freed", not "done".
    if (m_session.contains(QStringLiteral("slow_exit_at")) && secondsOf(m_session.value(QStringLiteral("slow_exit_at"))) <= t)
        endDeepHeld(QStringLiteral("freed"));
    else if (secondsOf(m_session.value(QStringLiteral("ends_at"))) <= t)
        endDeepHeld(QStringLiteral("done"));
}

void SimWorld::endDeepSession(const QString& status)
{
    QMutexLocker locker(&m_lock);
    endDeepHeld(status);
}

// A session's start ends the paid time running: the scrolling pass and the
// sites opened from the wallet.
void SimWorld::endPaidTimeHeld(double at)
{
    // Only ever shortens: a pass that ran out before `at` keeps its own end. The copy under "last"
    // is moved along so that both tell the same moment.
    if (m_scroll.value(QStringLiteral("open_until")).toDouble() > at) {
        m_scroll.insert(QStringLiteral("open_until"), at);
        QJsonObject last = m_scroll.value(QStringLiteral("last")).toObject();
        last.insert(QStringLiteral("until"), at);
        m_scroll.insert(QStringLiteral("last"), last);
    }
    // toObject() gives a copy, so a shortened entry has to be assigned back through the iterator.
    for (auto it = m_paid.begin(); it != m_paid.end(); ++it) {
        QJsonObject paid = it.value().toObject();
        if (paid.value(QStringLiteral("until")).toDouble() > at) {
            paid.insert(QStringLiteral("until"), at);
            it.value() = paid;
        }
    }
    writeFiles();
}

// Replaces the length of sessions started from now on; no value goes back to the requested
// duration.
void SimWorld::setDeepSeconds(std::optional<double> seconds)
{
    QMutexLocker locker(&m_lock);
    m_deepSeconds = seconds;
}

void SimWorld::setDeepTips(const QStringList& tips)
{
    QMutexLocker locker(&m_lock);
    m_tips = tips;
}

// The first `after` valid "allow-set" requests pass, the next `count` are refused, and later ones
// pass again. With 2 and 1, the third request alone fails.
void SimWorld::failAllowSets(int after, int count)
{
    QMutexLocker locker(&m_lock);
    m_allowSetsBeforeFailure = after;
    m_allowSetFailures = count;
}

void SimWorld::setDeepSlowMode(const QString& mode)
{
    QMutexLocker locker(&m_lock);
    m_slowMode = mode;
}

QStringList SimWorld::allowedSites() const
{
    QMutexLocker locker(&m_lock);
    return m_allowed;
}

Answer SimWorld::deep(const Request& request)
{
    QMutexLocker locker(&m_lock);
    const double t = now();
    // Nothing here ends a session by timer, so its end takes effect at the next request. Settling
    // before the ops lets "start" succeed when the previous session has run out.
    settleDeepHeld();
    const QString& op = request.op;
    if (op == u"get")
        return Answer::ok(deepJson());
    if (op == u"start") {
        if (m_deepActive)
            return Answer::error(QStringLiteral("deep_active"));
        const QString duration = request.items.value(QStringLiteral("duration"));
        double ends = 0;
        bool ok = false;
        if (duration == u"0700") {
            const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(t));
            // Seven in the morning, local time, on the next calendar day: a start at 22:00 gives
            // nine hours. The 1440-minute limit applies only to the other branch.
            ends = double(QDateTime(local.date().addDays(1), QTime(7, 0)).toSecsSinceEpoch());
        } else {
            const qint64 minutes = duration.toLongLong(&ok);
            if (!ok || minutes <= 0 || minutes > 1440)
                return Answer::error(QStringLiteral("bad_duration"));
            ends = t + double(minutes * 60);
        }
        // Comes after the duration was checked, so a bad duration is still refused while a fixed
        // length is set.
        if (m_deepSeconds)
            ends = t + *m_deepSeconds;
        m_deepActive = true;
        // Uses the same `t` as "started_at", so the paid time stops where the session begins.
        endPaidTimeHeld(t);
        m_session = {{QStringLiteral("id"), QStringLiteral("deep_%1").arg(++m_counter)},
                     {QStringLiteral("status"), "active"},
                     {QStringLiteral("started_at"), iso(t)},
                     {QStringLiteral("ends_at"), iso(ends)},
                     {QStringLiteral("cancel_until"), iso(t + m_cancelWindow)},
                     {QStringLiteral("slow_mode"), m_slowMode},
                     // This computer pays for a break from the wallet or at the
                     // checkout, so no reason holds for a slow exit yet.
                     {QStringLiteral("slow_available"), true},
                     {QStringLiteral("fee_minor"), breakPriceHeld()},
                     {QStringLiteral("hold_seconds"), kHoldSeconds},
                     {QStringLiteral("wait_minutes"), kWaitMinutes}};
        return Answer::ok(deepJson());
    }
    if (op == u"cancel") {
        if (!m_deepActive)
            return Answer::error(QStringLiteral("no_session"));
        const QString until = m_session.value(QStringLiteral("cancel_until")).toString();
        // The last second still counts: with the window ending at second 1000, a request at 1000.9
        // is accepted and one at 1001 is not.
        if (QDateTime::fromString(until, Qt::ISODate).toSecsSinceEpoch() < qint64(t))
            return {200,
                    {{QStringLiteral("ok"), false},
                     {QStringLiteral("code"), "cancel_window_over"},
                     {QStringLiteral("message"), "This session can no longer be cancelled."},
                     {QStringLiteral("cancel_until"), until}},
                    {}};
        endDeepHeld(QStringLiteral("cancelled"));
        return Answer::ok(deepJson());
    }
    if (op == u"slow-exit") {
        if (!m_deepActive)
            return Answer::error(QStringLiteral("no_session"));
        if (m_slowExitDay == localDay(t))
            return Answer::refused(QStringLiteral("slow_exit_used_today"));
        // Noted when the exit is requested, not when it completes. Taking the exit back with
        // "slow-exit-cancel" leaves this day in place, so a second request on the same local day
        // is refused.
        m_slowExitDay = localDay(t);
        // The wait never outlasts the session: past its end there is nothing left to leave.
        const double ends = secondsOf(m_session.value(QStringLiteral("ends_at")));
        // With 10 minutes of the session left, the exit falls on its end instead of 30 minutes
        // from now.
        m_session.insert(QStringLiteral("slow_exit_at"), iso(std::min(t + double(kWaitMinutes * 60), ends)));
        return Answer::ok(deepJson());
    }
    if (op == u"slow-exit-cancel") {
        // Needs no active session and does nothing when no exit is waiting.
        m_session.remove(QStringLiteral("slow_exit_at"));
        return Answer::ok(deepJson());
    }
    if (op == u"tip-seen") {
        m_tips.clear();
        return Answer::ok(deepJson());
    }
    if (op == u"allow-set") {
        const QString domain = request.items.value(QStringLiteral("domain"));
        if (domain.isEmpty())
            return Answer::error(QStringLiteral("bad_domain"));
        // An empty domain has already returned, so it uses up neither counter; a site already on
        // the list does. A refused request leaves the list unchanged.
        if (m_allowSetsBeforeFailure > 0) {
            --m_allowSetsBeforeFailure;
        } else if (m_allowSetFailures > 0) {
            --m_allowSetFailures;
            return Answer::refused(QStringLiteral("server_unreachable"), QStringLiteral("The server did not answer."));
        }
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
