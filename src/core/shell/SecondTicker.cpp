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
    m_timer.start();
}

} // namespace nv
