/*
 * Filters the parent window's events for resizes and reports each new height once. The probe is a
 * child of its sheet and goes with it.
 */
#include "gui/money/NVSheetParentHeight.h"

#include <QEvent>

#include <algorithm>

namespace nv {

NVSheetParentHeight::NVSheetParentHeight(QWidget* sheet, std::function<void(qreal)> report)
    : QObject(sheet), m_report(std::move(report))
{
    QWidget* over = sheet->parentWidget();
    if (!over)
        return;
    m_parent = over->window();
    m_parent->installEventFilter(this);
    write(m_parent->frameGeometry().height());
}

void NVSheetParentHeight::write(qreal height)
{
    // A resize that changes only the width reports nothing.
    if (m_height == height)
        return;
    m_height = height;
    if (m_report)
        m_report(height);
}

bool NVSheetParentHeight::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_parent && event->type() == QEvent::Resize)
        write(m_parent->frameGeometry().height());
    // The event is only observed; the window still gets it.
    return QObject::eventFilter(watched, event);
}

qreal NVSheetParentHeight::noticeHeightLimit(std::optional<qreal> screenVisibleHeight, std::optional<qreal> parentHeight)
{
    // A 1000 high screen allows 880 and a 700 high parent 684, so 684 wins. A 300 high parent
    // still allows 400.
    const qreal screen = screenVisibleHeight ? std::max<qreal>(*screenVisibleHeight - 120, 480) : 680;
    if (!parentHeight)
        return screen;
    return std::min(screen, std::max<qreal>(*parentHeight - 16, 400));
}

} // namespace nv
