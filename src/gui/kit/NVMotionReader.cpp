/*
 * Keeps the last answer read from the view's environment and passes it to the content function,
 * first from the constructor and then when a new reading differs. Readings are prompted by the
 * shared notifier and by an event filter on the view.
 */
#include "gui/kit/NVMotionReader.h"

#include "gui/design/NVAccessibilityObserver.h"
#include "gui/kit/NVScope.h"

#include <QEvent>
#include <QWidget>

namespace nv {

NVMotionReader::NVMotionReader(QWidget* view, std::function<void(bool)> content)
    : QObject(view), m_view(view), m_content(std::move(content))
{
    view->installEventFilter(this);
    connect(&NVAccessibility::Notifier::shared(), &NVAccessibility::Notifier::systemLookChanged, this,
            &NVMotionReader::read);
    m_reduced = reduced(view);
    if (m_content)
        m_content(m_reduced);
}

bool NVMotionReader::reduced(const QWidget* view)
{
    return NVViewEnv::of(view).reduceMotion;
}

bool NVMotionReader::eventFilter(QObject* watched, QEvent* event)
{
    // A subtree's forced setting arrives as a scope change; a move to another window as a show.
    if (watched == m_view && (event->type() == NVScope::changeEventType() || event->type() == QEvent::Show))
        read();
    // False lets the view handle the event as well.
    return false;
}

void NVMotionReader::read()
{
    if (!m_view)
        return;
    const bool now = reduced(m_view);
    // A show often brings no change; it ends here.
    if (now == m_reduced)
        return;
    m_reduced = now;
    if (m_content)
        m_content(now);
}

} // namespace nv
