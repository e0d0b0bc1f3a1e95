/*
 * Paints a round close button by hand: a translucent disc with an outline, then the cross.
 */
#include "gui/mascot/StoryCloseButton.h"

#include "gui/kit/NVSymbols.h"

#include <QPainter>

namespace nv {

StoryCloseButton::StoryCloseButton(QWidget* parent)
    : SceneRoundButton(kSide, {QStringLiteral("story.close"), {}}, QStringLiteral("nv.story.close"), parent)
{
}

void StoryCloseButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(0, 0, kSide, kSide);
    p.setPen(QPen(QColor(255, 255, 255, int(0.35 * 255)), 1));
    p.setBrush(QColor(255, 255, 255, int(0.18 * 255)));
    // Half a point inwards, so the one-point outline runs from 0 to 36 and is not cut at the
    // frame.
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF c = disc.center();
    // Centred by half its side: from 11 to 25 in both directions.
    NVSymbols::paint(p, QStringLiteral("xmark"), QRectF(c.x() - kSymbol / 2, c.y() - kSymbol / 2, kSymbol, kSymbol),
                     Qt::white, NVSymbols::Weight::bold);
}

} // namespace nv
