/*
 * Shows a toast by storing it, signalling the change, announcing its words and scheduling its
 * removal. A counter ties each scheduled removal to its own toast.
 */
#include "core/kit/NVToastCenter.h"

#include <QPointer>
#include <QTimer>

namespace nv {

NVToastCenter& NVToastCenter::shared()
{
    // Created at first use and never deleted, so it outlives static destruction at exit.
    static NVToastCenter* center = new NVToastCenter;
    return *center;
}

NVToastCenter::NVToastCenter(QObject* parent)
    : QObject(parent)
    , m_schedule([](int ms, QObject* context, std::function<void()> work) {
        QTimer::singleShot(ms, context, std::move(work));
    })
{
}

void NVToastCenter::setCurrent(std::optional<NVToast> toast)
{
    // The comparison includes the id, so a new toast with the same words still replaces the old
    // one and signals.
    if (m_current == toast)
        return;
    m_current = std::move(toast);
    Q_EMIT currentChanged();
}

void NVToastCenter::show(const NVToast& toast)
{
    setCurrent(toast);
    // If toast A takes stamp 1 and B then takes 2, A's timer finds 2 and leaves B on screen for
    // its full time.
    const int stamp = ++m_token;
    const QString spoken = toast.spoken();
    if (m_announce && !spoken.trimmed().isEmpty())
        m_announce(spoken);
    // The time is chosen now: a screen reader started later does not stretch this toast.
    const int ms = (m_screenReader && m_screenReader()) ? kShowMsScreenReader : kShowMs;
    QPointer<NVToastCenter> self(this);
    m_schedule(ms, this, [self, stamp] {
        if (self && self->m_token == stamp)
            self->setCurrent(std::nullopt);
    });
}

} // namespace nv
