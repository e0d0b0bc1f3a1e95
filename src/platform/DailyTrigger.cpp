/*
 * Keeps the next due moment in m_due and moves towards it in short single-shot waits. Each timeout
 * runs check(), which compares the wall clock with m_due, fires if it is reached, and arms the
 * timer again.
 */
#include "platform/DailyTrigger.h"

#include "core/base/Clock.h"

#include <algorithm>

namespace nv::platform {

DailyTrigger::DailyTrigger(int hour, int minute, std::function<void()> fire, QObject* parent)
    : QObject(parent)
    , m_hour(hour)
    , m_minute(minute)
    , m_fire(std::move(fire))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DailyTrigger::check);
    m_due = nextAfter(Clock::now(), m_hour, m_minute);
    arm();
}

QDateTime DailyTrigger::nextAfter(const QDateTime& now, int hour, int minute, const QTimeZone& zone)
{
    const QDateTime local = now.toTimeZone(zone);
    const QTime at(hour, minute);
    QDateTime candidate(local.date(), at, zone);
    // Equality counts as past: asked at exactly 08:00 for 08:00, it gives tomorrow. Adding a
    // calendar day instead of 24 hours keeps the clock time across a daylight-saving change.
    if (candidate <= now)
        candidate = QDateTime(local.date().addDays(1), at, zone);
    return candidate.toUTC();
}

void DailyTrigger::setLongestWait(int ms)
{
    // At least 1 ms, since a wait of 0 would keep the event loop spinning until the due moment.
    m_longestWait = std::max(ms, 1);
    arm();
}

void DailyTrigger::check()
{
    const QDateTime now = Clock::now();
    if (now >= m_due) {
        // A machine that slept through the moment hears of it once, on waking.
        m_due = nextAfter(now, m_hour, m_minute);
        if (m_fire)
            m_fire();
    }
    arm();
}

void DailyTrigger::arm()
{
    // With 12 minutes left and the default limit, the waits are about 5, 5 and 2 minutes. A moment
    // already past gives 0, not a negative interval.
    const qint64 wait = std::clamp<qint64>(Clock::now().msecsTo(m_due), 0, m_longestWait);
    m_timer.start(int(wait));
}

} // namespace nv::platform
