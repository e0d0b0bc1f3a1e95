/*
 * Sizes and paints a line of text on a fill whose corner radius is half its height. paint() sets
 * the text at the padding from the top left rather than centring it, so it needs the setting and
 * padding given to size().
 */
#include "gui/kit/NVPillText.h"

#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <cmath>

namespace nv::NVPillText {

QSize size(const QString& text, const TypeSetting& setting, qreal padH, qreal padV)
{
    // Text 30.2 by 14 with paddings 8 and 3 gives 47 by 20.
    const QSizeF s = TypeLayout(text, setting).size();
    return QSize(int(std::ceil(s.width() + 2 * padH)), int(std::ceil(s.height() + 2 * padV)));
}

void paint(QPainter& p, const QRectF& rect, const QString& text, const TypeSetting& setting, qreal padH, qreal padV,
           const QColor& fill, const QColor& ink, Qt::LayoutDirection direction)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    NVSurface::fill(p, rect, rect.height() / 2, fill);
    p.setPen(ink);
    TypeLayout(text, setting, -1, Qt::AlignLeft, direction).draw(p, rect.topLeft() + QPointF(padH, padV));
    p.restore();
}

} // namespace nv::NVPillText
