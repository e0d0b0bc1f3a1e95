/*
 * Picks the object a spoken text is attached to, falling back step by step, and passes both to the
 * platform announcer at medium priority.
 */
#include "gui/design/NVAnnounce.h"

#include "platform/Announcer.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace nv::NVAnnounce {

namespace {

QWidget* mainWindow()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    // Hidden main windows are passed over; with several visible, the first in Qt's list wins.
    for (QWidget* w : windows)
        if (w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

} // namespace

void polite(const QString& text)
{
    if (text.isEmpty() || !qApp)
        return;
    QObject* element = QApplication::activeWindow();
    if (!element)
        element = mainWindow();
    if (!element)
        element = qApp;
    platform::Announcer::shared().announce(element, text, platform::Announcer::kMediumPriority);
}

} // namespace nv::NVAnnounce
