/*
 * Raises a hint's height to what the content needs at the present width, and has the hint read
 * again when that width changes.
 */
#include "gui/kit/NVWidthHint.h"

#include <QResizeEvent>
#include <QWidget>

#include <algorithm>

namespace nv {

QSize nvHintAtWidth(const QWidget* widget, QSize hint)
{
    if (widget->hasHeightForWidth() && widget->width() > 0)
        hint.setHeight(std::max(hint.height(), widget->heightForWidth(widget->width())));
    return hint;
}

void nvRehintOnWidth(QWidget* widget, const QResizeEvent* event)
{
    // A change of height alone is ignored, so the layout's answer to a new hint does not set off
    // another round.
    if (event->oldSize().width() != widget->width() && widget->hasHeightForWidth())
        widget->updateGeometry();
}

} // namespace nv
