#include "gui/today/TodayLayout.h"

#include <QApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace nv::TodayLayout {

bool sideBySide(qreal width)
{
    return width >= kSideBySide;
}

qreal sideWidth(qreal width)
{
    return std::clamp((width - kGap) * 0.42, 320.0, 400.0);
}

void clearLater(QWidget* container)
{
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->setParent(nullptr);
        child->deleteLater();
    }
    if (QLayout* layout = container->layout())
        while (QLayoutItem* item = layout->takeAt(0))
            delete item;
}

QString focusedName(const QWidget* container)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && container->isAncestorOf(focus) ? focus->objectName() : QString();
}

void refocus(QWidget* container, const QString& name)
{
    if (name.isEmpty())
        return;
    // The new controls show once the events are handled.
    QTimer::singleShot(0, container, [container, name] {
        if (auto* again = container->findChild<QWidget*>(name); again && again->isVisible())
            again->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace nv::TodayLayout
