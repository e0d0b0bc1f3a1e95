// Where the waiting indicator of one wait step goes in a row or a list: empty
// and hidden until a wait runs, then the compact indicator in the interface
// language, with a retry when one is given. Each wait starts its own ten
// seconds before it counts as slow.
#pragma once

#include "core/kit/NVWaitStep.h"
#include "gui/kit/QuobiWait.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace nv {

class NVWaitSlot : public QWidget {
    Q_OBJECT
public:
    NVWaitSlot(NVWaitStep step, std::function<void()> retry, const QMargins& margins, QWidget* parent = nullptr);

    void setWaiting(bool waiting);
    // The indicator while a wait runs, else none.
    QuobiWait* wait() const { return m_wait; }

private:
    NVWaitStep m_step;
    std::function<void()> m_retry;
    QPointer<QuobiWait> m_wait;
};

} // namespace nv
