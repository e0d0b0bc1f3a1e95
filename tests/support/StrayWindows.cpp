/*
 * Filters the whole application's events while it lives, remembering widgets shown as windows and
 * noting a fault when one of them gets a parent.
 */
#include "support/StrayWindows.h"

#include "support/LayoutFaults.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace nv::test {

StrayWindows::StrayWindows()
{
    qApp->installEventFilter(this);
}

StrayWindows::~StrayWindows()
{
    qApp->removeEventFilter(this);
}

bool StrayWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget->isWindow()) {
        // The list holds QPointers, which turn null when a widget dies, so a new one at the same
        // address is not mistaken for it.
        if (std::find(m_shownAsWindows.begin(), m_shownAsWindows.end(), widget) == m_shownAsWindows.end())
            m_shownAsWindows.emplace_back(widget);
    } else if (event->type() == QEvent::ParentChange && !widget->isWindow()) {
        const auto seen = std::find(m_shownAsWindows.begin(), m_shownAsWindows.end(), widget);
        if (seen != m_shownAsWindows.end()) {
            // Forgotten once reported, so another move adds no line unless it is shown as a window
            // again.
            m_shownAsWindows.erase(seen);
            const QWidget* parent = widget->parentWidget();
            m_faults << faultName(widget) + QStringLiteral(" (") + QLatin1String(widget->metaObject()->className())
                    + QStringLiteral(") was shown as a window, then put into ")
                    + QLatin1String(parent->metaObject()->className()) + u' ' + faultName(parent);
        }
    }
    // Watching only: the event goes on to its widget.
    return false;
}

} // namespace nv::test
