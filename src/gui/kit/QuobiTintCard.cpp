/*
 * Fills a rounded face behind a padded column that callers add their widgets to; the colour is
 * looked up at each paint, so a repaint is enough to show a new one.
 */
#include "gui/kit/QuobiTintCard.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

namespace nv {

QuobiTintCard::QuobiTintCard(QuobiColors::Field fill, qreal radius, qreal padding, qreal spacing, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_radius(radius)
{
    m_content = nvVStack(spacing, {padding, padding, padding, padding}, this);
}

void QuobiTintCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    NVSurface::fill(p, QRectF(rect()), m_radius, env.resolve(env.quobiColors.*m_fill));
}

} // namespace nv
