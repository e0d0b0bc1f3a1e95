// Where a widget has drawn something on its own background: the box of the
// pixels that differ from the background at a given point, inside an area
// (a widget that fills no background of its own grabs as clear).
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdlib>

namespace nv::test {

inline QRect inkBounds(QWidget* widget, QRect area, QPoint background)
{
    const QImage image = widget->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QColor ground = image.pixelColor((QPointF(background) * dpr).toPoint());
    const auto differs = [&](const QColor& c) {
        return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue())
                   + std::abs(c.alpha() - ground.alpha())
            > 60;
    };
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (differs(image.pixelColor(QPointF(x * dpr, y * dpr).toPoint())))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace nv::test
