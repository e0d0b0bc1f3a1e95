// Whether a rounded corner in a picture is drawn smooth: along the arc some
// pixels lie between the colour outside the shape and the colour inside it,
// which a cut by whole pixels (a widget mask, a clip path) never gives.
#pragma once

#include <QImage>
#include <QPoint>

#include <cstdlib>

namespace nv::test {

// The pixels of the top-left corner square at `at` (the shape's top-left)
// that are neither the outside colour (a little left of the shape) nor the
// inside colour (further in on the same row).
inline int pixelsBetween(const QImage& picture, QPoint at, int radius)
{
    const QImage shot = picture.convertToFormat(QImage::Format_RGB32);
    const auto apart = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    const QRgb outside = shot.pixel(at.x() - 3, at.y() + radius / 2);
    int between = 0;
    for (int y = 0; y < radius; ++y) {
        const QRgb inside = shot.pixel(at.x() + 2 * radius, at.y() + y);
        for (int x = 0; x < radius; ++x) {
            const QRgb p = shot.pixel(at.x() + x, at.y() + y);
            if (apart(p, outside) > 24 && apart(p, inside) > 24 && apart(outside, inside) > 90)
                ++between;
        }
    }
    return between;
}

} // namespace nv::test
