/*
 * Paints the lip first and the face over it, both inside the button's frame: a frame 68 high has a
 * 64 high face.
 */
#include "gui/money/NVNoticeLook.h"

#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <algorithm>

namespace nv::NVNoticeFace {

QRectF faceRect(const QRectF& frame)
{
    return frame.adjusted(0, 0, 0, -kLip);
}

void paint(QPainter& p, const QRectF& frame, const QColor& fill, const QColor& lip)
{
    const QRectF face = faceRect(frame);
    NVSurface::pressLip(p, face, kRadius, lip, kLip);
    NVSurface::fill(p, face, kRadius, fill);
}

QColor pressed(const QColor& ink, bool down)
{
    if (!down)
        return ink;
    QColor c = ink.toHsl();
    // Lightness 0.50 becomes 0.42, and 0.05 stops at 0; hue, saturation and alpha stay.
    c.setHslF(c.hslHueF(), c.hslSaturationF(), std::max(0.0f, c.lightnessF() - float(kPressDarken)), c.alphaF());
    return c.toRgb();
}

} // namespace nv::NVNoticeFace
