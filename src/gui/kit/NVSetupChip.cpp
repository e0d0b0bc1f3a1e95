/*
 * Measures and paints a capsule with an optional symbol before its text. The size hints and the
 * painting ask mark() afresh for the current selection, so room is kept for a symbol exactly when
 * one is drawn. Being chosen is read from isSelected() and changes the colours, and through the
 * callback possibly the symbol and the width.
 */
#include "gui/kit/NVSetupChip.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVSetupChip::NVSetupChip(const QString& text, QWidget* parent) : NVSetupChip(text, kMinHeight, {}, parent) {}

NVSetupChip::NVSetupChip(const QString& text, qreal minHeight, Symbol symbol, QWidget* parent)
    : NVChoiceButton(minHeight / 2, parent), m_minHeight(minHeight), m_symbol(std::move(symbol))
{
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    nvType(this, NV::Typography::callout);
}

std::optional<QString> NVSetupChip::mark() const
{
    // An empty callback means no symbol at all; one that is set may still return none for either
    // state.
    return m_symbol ? m_symbol(isSelected()) : std::nullopt;
}

QSize NVSetupChip::sizeHint() const
{
    const QFontMetricsF m(font());
    // A text 60 wide gives 60 + 24 + 1 = 85, or 101 with a symbol. The extra point leaves the
    // painted text 60.5 of room, so rounding doesn't shorten it at its ideal size.
    qreal w = m.horizontalAdvance(text()) + 2 * kPadH + 1;
    if (mark())
        w += kSymbol + kGap;
    return {int(std::ceil(w)), int(std::ceil(qMax(m_minHeight, m.height() + 8)))};
}

QSize NVSetupChip::minimumSizeHint() const
{
    const QSize ideal = sizeHint();
    const qreal least = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("…")) + 2 * kPadH + 1
                        + (mark() ? kSymbol + kGap : 0);
    // Capped at the ideal width, as a text narrower than an ellipsis would otherwise get a minimum
    // above its hint.
    return {std::min(ideal.width(), int(std::ceil(least))), ideal.height()};
}

void NVSetupChip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    // Taken from the real height and not the least one, so the ends stay half circles when a large
    // font makes the chip taller.
    const qreal radius = r.height() / 2;
    QColor fill = env.resolve(env.palette.surface);
    QColor ring = env.resolve(env.palette.hairline);
    if (isSelected()) {
        fill = env.resolve(env.palette.accent);
        fill.setAlphaF(float(kChosenFill));
        ring = env.resolve(env.palette.accent);
    }
    NVSurface::fill(p, r, radius, fill);
    NVSurface::insideBorder(p, r, radius, ring, kStroke);

    // Symbol and text sit centred together.
    const QFontMetricsF m(font());
    const auto symbol = mark();
    const qreal content = m.horizontalAdvance(text()) + (symbol ? kSymbol + kGap : 0);
    // Centring would go negative in a narrow chip: width 70 with content 76 gives -3, so the
    // padding holds the start at 12.
    qreal x = std::max(kPadH, (width() - content) / 2);
    if (symbol) {
        NVSymbols::paint(p, *symbol, QRectF(x, (height() - kSymbol) / 2, kSymbol, kSymbol), env[NVRoleKey::text],
                         NVSymbols::Weight::semibold);
        x += kSymbol + kGap;
    }
    p.setPen(env[NVRoleKey::text]);
    p.setFont(font());
    // Given less than its ideal width (a long text in a narrow row), the text is shortened.
    const QString shown = m.elidedText(text(), Qt::ElideRight, width() - x - kPadH);
    NVPaintedText::draw(p, QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, shown, this);
}

} // namespace nv
