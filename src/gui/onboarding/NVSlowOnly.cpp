/*
 * Holds a widget back behind a single-shot timer: showEvent starts the wait, the timeout reveals
 * the content, and hideEvent resets both, so nine seconds followed by a hide count for nothing.
 */
#include "gui/onboarding/NVSlowOnly.h"

#include "gui/kit/NVStack.h"

namespace nv {

NVSlowOnly::NVSlowOnly(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content)
{
    content->setParent(this);
    nvVStack(0, {}, this)->addWidget(content);
    // Hidden explicitly, so that showing the parent does not show it too.
    content->hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(kWaitMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_slow = true;
        m_content->show();
    });
}

void NVSlowOnly::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_slow && !m_timer.isActive())
        m_timer.start();
}

void NVSlowOnly::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
    m_slow = false;
    m_content->hide();
}

} // namespace nv
