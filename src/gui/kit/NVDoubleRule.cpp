/*
 * Paints two lines across its width, resolving the colour at each paint so that it follows the
 * environment.
 */
#include "gui/kit/NVDoubleRule.h"

#include "gui/kit/NVScope.h"

#include <QPainter>

namespace nv {

NVDoubleRule::NVDoubleRule(Color color, QWidget* parent)
    : QWidget(parent), m_color(color)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NVDoubleRule::paintEvent(QPaintEvent*)
{
    const QColor c = NVViewEnv::of(this).resolve(m_color);
    QPainter p(this);
    // Rows 0 and 2 are filled; row 1 stays clear.
    p.fillRect(QRectF(0, 0, width(), 1), c);
    p.fillRect(QRectF(0, 2, width(), 1), c);
}

} // namespace nv
