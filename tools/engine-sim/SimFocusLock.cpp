// The stand-in's Focus Lock: a lock runs until the asked end, unless one
// already runs longer, which wins; focus.json follows. While it runs the
// engine opens no door and sells nothing that opens a site.
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>

namespace nv::sim {

namespace {

// The engine puts a Focus Lock refusal's sentence at the top of its answer.
Answer focusLockRefused(const QString& code, const QString& message)
{
    return {200, QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), code},
                             {QStringLiteral("message"), message}}, std::nullopt};
}

} // namespace

Answer SimWorld::focusStart(const Request& request)
{
    QMutexLocker locker(&m_lock);
    if (m_focusRefusal)
        return focusLockRefused(QStringLiteral("focus_refused"), *m_focusRefusal);
    bool ok = false;
    const qint64 until = request.items.value(QStringLiteral("until")).toLongLong(&ok);
    if (!ok || double(until) <= now())
        return focusLockRefused(QStringLiteral("bad_until"), QStringLiteral("That end time has passed."));
    const bool longerRuns = m_focusUntil && *m_focusUntil > now() && *m_focusUntil > double(until);
    if (!longerRuns)
        m_focusUntil = double(until);
    writeFiles();
    return Answer::ok({{QStringLiteral("focus"), QJsonObject{{QStringLiteral("until"), *m_focusUntil}}}});
}

std::optional<QString> SimWorld::focusLockedHeld() const
{
    if (!m_focusUntil || *m_focusUntil <= now())
        return std::nullopt;
    const QString end = QDateTime::fromSecsSinceEpoch(qint64(*m_focusUntil)).toString(QStringLiteral("HH:mm"));
    return QStringLiteral("Focus Lock is on until %1, so nothing opens until then.").arg(end);
}

std::optional<double> SimWorld::focusUntil() const
{
    QMutexLocker locker(&m_lock);
    return m_focusUntil;
}

void SimWorld::refuseFocusLock(std::optional<QString> message)
{
    QMutexLocker locker(&m_lock);
    m_focusRefusal = std::move(message);
}

} // namespace nv::sim
