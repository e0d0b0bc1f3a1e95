/*
 * Paints a rounded tile and centres a glyph child on it; the tile's colour is resolved at each
 * paint, while the glyph is handed its colour anew by event().
 */
#include "gui/setup/NVCategoryChip.h"

#include "gui/kit/NVScope.h"
#include "gui/setup/NVSetupGlyph.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

NVCategoryChip::NVCategoryChip(NVCategoryStyle style, qreal size, qreal radius, qreal iconSize, QWidget* parent)
    : QWidget(parent), m_style(std::move(style)), m_radius(radius)
{
    setFixedSize(int(std::lround(size)), int(std::lround(size)));
    setAccessibleName({});
    // Reads m_style because the style parameter was moved from above.
    m_glyph = new NVSetupGlyph(m_style.id, iconSize, NVViewEnv::of(this).resolve(m_style.hue), this);
    m_glyph->move((width() - m_glyph->width()) / 2, (height() - m_glyph->height()) / 2);
}

bool NVCategoryChip::event(QEvent* event)
{
    // Show is included because the chip may by then stand in another scope than when it was built.
    if (NVScope::isChange(this, event) || event->type() == QEvent::Show)
        m_glyph->setColor(NVViewEnv::of(this).resolve(m_style.hue));
    return QWidget::event(event);
}

void NVCategoryChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(NVViewEnv::of(this).resolve(m_style.chip));
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace nv
