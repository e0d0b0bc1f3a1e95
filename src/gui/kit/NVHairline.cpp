/*
 * Reserves a strip of whole pixels for the rule, fixed in thickness and stretching along its
 * length, and paints the thinner line inside it in the colour resolved at paint time.
 */
#include "gui/kit/NVHairline.h"

#include "gui/kit/NVScope.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVHairline::NVHairline(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Widget sizes are integers, so 1.5 rounds up to 2; rounding down would cut the line.
    const int thick = int(std::ceil(kThickness));
    if (orientation == Qt::Horizontal) {
        setFixedHeight(thick);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(thick);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

QSize NVHairline::sizeHint() const
{
    const int thick = int(std::ceil(kThickness));
    return m_orientation == Qt::Horizontal ? QSize(1, thick) : QSize(thick, 1);
}

void NVHairline::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    // The line keeps to the top or left edge of the strip, leaving the last half point clear.
    const QRectF line = m_orientation == Qt::Horizontal ? QRectF(0, 0, width(), kThickness)
                                                        : QRectF(0, 0, kThickness, height());
    p.fillRect(line, env.resolve(env.palette.hairline));
}

} // namespace nv
