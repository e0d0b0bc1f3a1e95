/*
 * Queues one zero-delay run; the action must reach done() to re-arm it.
 */
#include "gui/kit/NVSoon.h"

#include <QTimer>

namespace nv {

void NVSoon::ask()
{
    if (m_due)
        return;
    m_due = true;
    QTimer::singleShot(0, m_owner, [this] {
        if (m_due)
            m_action();
    });
}

} // namespace nv
