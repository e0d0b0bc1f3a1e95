/*
 * Marks a dialog with a dynamic property and finds it again by scanning the application's
 * top-level windows, so there is no list to update when a dialog closes. With several marked ones
 * visible, the first in Qt's list is returned.
 */
#include "gui/kit/NVAlerts.h"

#include <QApplication>
#include <QDialog>

namespace nv::NVAlerts {

namespace {
const char* const kAlert = "nvAlert";
} // namespace

void mark(QDialog* alert)
{
    alert->setProperty(kAlert, true);
}

QDialog* waiting()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->isVisible() && w->property(kAlert).toBool())
            if (auto* alert = qobject_cast<QDialog*>(w))
                return alert;
    return nullptr;
}

} // namespace nv::NVAlerts
