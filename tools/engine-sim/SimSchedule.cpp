// What the study plan closes while one of its windows is on. The engine
// keeps a closed site's counting window used up until the window ends, so
// every screen that reads the state file sees the site closed until then,
// and refuses the doors to it; the day's history keeps the real use.
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>

#include <algorithm>

namespace nv::sim {

namespace {

QString siteName(const QString& site)
{
    if (site == u"ig")
        return QStringLiteral("Instagram");
    if (site == u"vert")
        return QStringLiteral("Shorts and Reels");
    return QStringLiteral("YouTube");
}

} // namespace

void SimWorld::followStudy(StudyEngine* study)
{
    if (m_study && m_study != study)
        m_study->setChanged({});
    {
        QMutexLocker locker(&m_lock);
        m_study = study;
    }
    if (study)
        study->setChanged([this] { scheduleChanged(); });
    scheduleChanged();
}

void SimWorld::scheduleChanged()
{
    QMutexLocker locker(&m_lock);
    if (closureHeld() == m_closed)
        return;
    writeFiles();
}

std::optional<SimWorld::Closure> SimWorld::closureHeld() const
{
    if (!m_study)
        return std::nullopt;
    const std::optional<QJsonObject> status = m_study->statusNow();
    if (!status || !status->value(QStringLiteral("in_window")).toBool())
        return std::nullopt;
    Closure closure;
    const QJsonObject blocks = status->value(QStringLiteral("blocks")).toObject();
    for (const char* site : {"yt", "ig", "vert"})
        if (blocks.value(QLatin1String(site)).toBool())
            closure.sites << QLatin1String(site);
    // A counting window lasts a day, so one with no end in sight closes the site until midnight, then again.
    const double t = now();
    const double midnight = startOf(Since::day) + 86400;
    const QJsonValue ends = status->value(QStringLiteral("ends_at"));
    closure.until = ends.isDouble() && ends.toDouble() < t + 86400 ? ends.toDouble() : midnight;
    if (closure.sites.isEmpty() || closure.until <= t)
        return std::nullopt;
    return closure;
}

void SimWorld::closeScheduledHeld(QJsonObject& state) const
{
    const std::optional<Closure> closure = closureHeld();
    m_closed = closure;
    if (!closure)
        return;
    const double t = now();
    for (const QString& site : closure->sites) {
        const QJsonObject window = m_windows.value(site).toObject();
        const double ws = window.value(QStringLiteral("ws")).toDouble();
        const double used = window.value(QStringLiteral("used")).toDouble();
        const qint64 daily = site == u"vert" ? kVertSeconds : m_limits.value(site).daily;
        // A site already used up past the window's end stays closed by its own day.
        if (ws > 0 && t - ws < 86400 && used >= double(daily) && ws + 86400 >= closure->until)
            continue;
        state.insert(site, QJsonObject{{QStringLiteral("ws"), closure->until - 86400},
                                       {QStringLiteral("used"), std::max(used, double(daily))}});
    }
}

std::optional<QString> SimWorld::scheduleClosesHeld(const QString& target) const
{
    const std::optional<Closure> closure = closureHeld();
    if (!closure || !closure->sites.contains(target))
        return std::nullopt;
    const QString until = QDateTime::fromSecsSinceEpoch(qint64(closure->until)).toString(QStringLiteral("HH:mm"));
    return QStringLiteral("A schedule keeps %1 closed until %2.").arg(siteName(target), until);
}

} // namespace nv::sim
