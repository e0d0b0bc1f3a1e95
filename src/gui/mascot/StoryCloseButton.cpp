#include "gui/mascot/StoryCloseButton.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

namespace nv {

StoryCloseButton::StoryCloseButton(QWidget* parent) : NVPressable(parent)
{
    setObjectName(QStringLiteral("nv.story.close"));
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    new NVFocusRing(this, {std::nullopt, 2, kSide / 2});
    environmentChanged();
}

void StoryCloseButton::environmentChanged()
{
    const QString text = QuobiVoice::say({QStringLiteral("story.close"), {}});
    setAccessibleName(text);
    setToolTip(text);
    update();
}

bool StoryCloseButton::hitButton(const QPoint& pos) const
{
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    return d.x() * d.x() + d.y() * d.y() <= kSide * kSide / 4;
}

void StoryCloseButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(0, 0, kSide, kSide);
    p.setPen(QPen(QColor(255, 255, 255, int(0.35 * 255)), 1));
    p.setBrush(QColor(255, 255, 255, int(0.18 * 255)));
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF c = disc.center();
    NVSymbols::paint(p, QStringLiteral("xmark"), QRectF(c.x() - kSymbol / 2, c.y() - kSymbol / 2, kSymbol, kSymbol),
                     Qt::white, NVSymbols::Weight::bold);
}

} // namespace nv
