/*
 * Counts holds to start and stop one shared timer, caching the time at each tick so that readers
 * between ticks agree.
 */
#include "core/shell/SecondTicker.h"

#include "core/base/Clock.h"

namespace nv {

SecondTicker& SecondTicker::shared()
{
    static SecondTicker ticker;
    return ticker;
}

SecondTicker::SecondTicker(QObject* parent) : QObject(parent), m_now(Clock::now())
{
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_now = Clock::now();
        Q_EMIT ticked();
    });
}

QDateTime SecondTicker::now() const
{
    return m_timer.isActive() ? m_now : Clock::now();
}

void SecondTicker::hold()
{
    if (m_holds++ > 0)
        return;
    // The cached time went stale while the timer stood still, and now() serves it again from here
    // on.
    m_now = Clock::now();
    m_timer.start();
}

void SecondTicker::release()
{
    // An extra release at zero is ignored.
    if (m_holds == 0 || --m_holds > 0)
        return;
    m_timer.stop();
}

} // namespace nv
