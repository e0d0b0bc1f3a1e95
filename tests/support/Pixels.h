// What a widget draws, read from its grabbed picture. Header only.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace nv::test {

// Whether any pixel of the widget's picture is exactly `ink`.
inline bool draws(QWidget* widget, const QColor& ink)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == ink)
                return true;
    return false;
}

} // namespace nv::test
