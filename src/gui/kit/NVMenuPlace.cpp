#include "gui/kit/NVMenuPlace.h"

#include "gui/kit/NVMenuStyle.h"
#include "gui/kit/NVOnScreen.h"

#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <algorithm>

namespace nv::NVMenuPlace {

Place place(QSize menu, const QRect& control, const QRect& area, int gap, bool rightToLeft)
{
    if (area.isEmpty())
        return {QRect(QPoint(control.left(), control.bottom() + 1 + gap), menu), false};
    const int width = std::min(menu.width(), area.width());
    const int below = area.bottom() - (control.bottom() + gap);
    const int above = (control.top() - gap) - area.top();
    int height = menu.height();
    int top = control.bottom() + 1 + gap;
    bool scrolls = false;
    if (height > below) {
        if (height <= above) {
            top = control.top() - gap - height;
        } else {
            scrolls = true;
            height = std::max(below, above);
            top = below >= above ? control.bottom() + 1 + gap : area.top();
            // A control that leaves no room on either side: the menu takes the area.
            if (height <= 0) {
                height = std::min(menu.height(), area.height());
                top = area.top();
            }
        }
    }
    const int left = rightToLeft ? control.right() + 1 - width : control.left();
    return {nvWithin(QRect(left, top, width, height), area), scrolls};
}

void popup(QMenu* menu, QWidget* control, const QRect& box, int gap)
{
    const QRect local = box.isNull() ? control->rect() : box;
    const QRect global(control->mapToGlobal(local.topLeft()), local.size());
    const QScreen* screen = control->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // The menu's own look (its font, its padding) decides its size, and lets it scroll.
    if (menu->style() != &NVMenuStyle::shared())
        menu->setStyle(&NVMenuStyle::shared());
    menu->ensurePolished();
    const auto where = [&](const QMargins& frame) {
        return place(menu->sizeHint().grownBy(frame), global, area, gap, control->isRightToLeft()).rect.marginsRemoved(frame);
    };
    menu->popup(where({}).topLeft());
    // Qt places a menu within the whole screen, panels included, and by its
    // full height: it lies where it fits instead, its frame (where the
    // platform draws one) included.
    const QMargins frame = menu->windowHandle() ? menu->windowHandle()->frameMargins() : QMargins();
    menu->setGeometry(where(frame));
}

} // namespace nv::NVMenuPlace
