/*
 * Paints one bold symbol, chosen by kind, centred in a fixed-size widget. The size hint and the
 * painting both take their side from the same scaled value, so they agree at any text size. The
 * static functions need no widget, so other painting code can draw the same mark.
 */
#include "gui/kit/NVStateGlyph.h"

#include "gui/kit/NVIcon.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVStateGlyph::NVStateGlyph(NVStateGlyphKind kind, qreal size, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_size(size)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A repaint is enough: the side depends on the given size and the text factor, not on the kind.
void NVStateGlyph::setKind(NVStateGlyphKind kind)
{
    m_kind = kind;
    update();
}

void NVStateGlyph::setColor(std::optional<Color> color)
{
    m_color = color;
    update();
}

QString NVStateGlyph::symbolOf(NVStateGlyphKind kind)
{
    switch (kind) {
    case NVStateGlyphKind::open: return QStringLiteral("circle");
    case NVStateGlyphKind::closed:
    case NVStateGlyphKind::lock: return QStringLiteral("lock.fill");
    case NVStateGlyphKind::door: return QStringLiteral("door.left.hand.open");
    case NVStateGlyphKind::paid: return QStringLiteral("banknote.fill");
    case NVStateGlyphKind::pending: return QStringLiteral("hourglass");
    case NVStateGlyphKind::check: return QStringLiteral("checkmark.circle.fill");
    case NVStateGlyphKind::warning: return QStringLiteral("exclamationmark.triangle.fill");
    }
    // Reached only by a value that none of the cases names.
    return {};
}

qreal NVStateGlyph::side(qreal size, double textFactor)
{
    // The same factors as the icons: no switch to turn scaling off.
    return NVIcon::side(size, textFactor, true);
}

void NVStateGlyph::paint(QPainter& painter, NVStateGlyphKind kind, const QRectF& rect, const QColor& color)
{
    NVSymbols::paint(painter, symbolOf(kind), rect, color, NVSymbols::Weight::bold);
}

QSize NVStateGlyph::sizeHint() const
{
    // Rounded up so the mark is not cut: a side of 13.2 asks for 14 pixels, and painting centres
    // the 13.2 in them.
    const int s = int(std::ceil(side(m_size, NVViewEnv::of(this).textFactor)));
    return {s, s};
}

void NVStateGlyph::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const qreal s = side(m_size, env.textFactor);
    QPainter p(this);
    // With no colour set, the palette's text colour is used, looked up at each paint so that it
    // follows the environment.
    paint(p, m_kind, QRectF(width() / 2.0 - s / 2, height() / 2.0 - s / 2, s, s),
          env.resolve(m_color.value_or(env.palette.text)));
}

bool NVStateGlyph::event(QEvent* event)
{
    // The text factor may have changed, so the layout has to ask for the size hint again.
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv
