#include "gui/kit/MedallionGlyphView.h"

#include "gui/kit/MedallionGlyph.h"

#include <QPainter>

#include <cmath>

namespace nv {

MedallionGlyphView::MedallionGlyphView(qreal height, QWidget* parent) : QWidget(parent), m_height(height)
{
    NVAccessible::install();
    setAttribute(Qt::WA_TranslucentBackground);
    const int side = int(std::ceil(height));
    setFixedSize(side, side);
}

QSize MedallionGlyphView::sizeHint() const
{
    const int side = int(std::ceil(m_height));
    return {side, side};
}

void MedallionGlyphView::paintEvent(QPaintEvent*)
{
    auto mask = MedallionGlyph::mask(kMaskPixels);
    if (!mask)
        return;
    // Take the coverage of the mask, in the text colour.
    QPainter tint(&*mask);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(mask->rect(), palette().color(foregroundRole()));
    tint.end();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, m_height, m_height), *mask);
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_MedallionGlyphView.cpp"
