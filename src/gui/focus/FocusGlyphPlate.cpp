#include "gui/focus/FocusGlyphPlate.h"

#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <cmath>

namespace nv {

FocusGlyphPlate::FocusGlyphPlate(const QString& symbol, qreal glyphSize, qreal side, qreal radius, Colors colors,
                                 QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_glyph(glyphSize), m_radius(radius), m_colors(std::move(colors))
{
    NVAccessible::install();
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(int(std::lround(side)), int(std::lround(side)));
}

void FocusGlyphPlate::paintEvent(QPaintEvent*)
{
    const Look l = look();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    NVSurface::fill(p, QRectF(rect()), m_radius, l.plate);
    const QRectF glyph(QPointF((width() - m_glyph) / 2, (height() - m_glyph) / 2), QSizeF(m_glyph, m_glyph));
    NVSymbols::paint(p, m_symbol, glyph, l.glyph, NVSymbols::Weight::bold);
}

} // namespace nv
