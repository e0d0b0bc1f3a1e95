/*
 * Creates the waiting indicator when a wait begins and destroys it when the wait ends, showing or
 * hiding itself to match. Repeating the same state keeps the current indicator.
 */
#include "gui/setup/NVWaitSlot.h"

#include "core/l10n/QuobiLocale.h"

#include <QVBoxLayout>

namespace nv {

NVWaitSlot::NVWaitSlot(NVWaitStep step, std::function<void()> retry, const QMargins& margins, QWidget* parent)
    : QWidget(parent), m_step(step), m_retry(std::move(retry))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margins);
    hide();
}

void NVWaitSlot::setWaiting(bool waiting)
{
    if (waiting && !m_wait) {
        QuobiWaitOptions options;
        options.compact = true;
        options.language = QuobiLocale::current();
        if (m_retry && NVWaitSteps::mayRetry(m_step))
            options.onRetry = m_retry;
        m_wait = new QuobiWait(NVWaitSteps::line(m_step, QuobiLocale::current()), options, this);
        layout()->addWidget(m_wait);
    } else if (!waiting && m_wait) {
        // Deleting the widget also takes it out of the layout and clears the QPointer, so the next
        // wait builds a new one.
        delete m_wait.data();
    }
    setVisible(waiting);
}

} // namespace nv
