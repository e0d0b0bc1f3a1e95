#include "gui/kit/V3MomentsTimer.h"

#include <algorithm>

namespace nv {

V3MomentsTimer::V3MomentsTimer(QObject* parent, Now now)
    : QObject(parent), m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTimeUtc(); }))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const QDateTime at = m_pending;
        armNext();
        Q_EMIT moment(at);
    });
}

void V3MomentsTimer::start(const V3MomentsSchedule& schedule)
{
    const QDateTime now = m_now();
    m_entries = schedule.entries(now);
    if (m_entries.ticks)
        m_entries.next(); // the start itself: the view has just drawn
    armNext();
}

void V3MomentsTimer::stop()
{
    m_timer.stop();
    m_pending = {};
}

void V3MomentsTimer::armNext()
{
    const QDateTime now = m_now();
    m_pending = m_entries.next();
    if (!m_pending.isValid()) {
        // Nothing left to wait for: no timer at all.
        m_timer.stop();
        return;
    }
    if (m_pending < now) {
        // Late (the machine slept): one redraw now, then on from the next instant to come.
        while ((!m_entries.moments.isEmpty() && m_entries.moments.first() < now)
               || (m_entries.ticks && m_entries.tick < now))
            m_entries.next();
        m_pending = now;
    }
    m_timer.start(int(std::clamp<qint64>(now.msecsTo(m_pending), 0, 24 * 3600 * 1000)));
}

} // namespace nv
