/*
 * Draws a capsule button that keeps its chosen state in Qt's checked flag. The header leaves
 * nextCheckState() empty, so a click is reported but the flag moves only through setChosen().
 * mark() and labelFont() feed both sizeHint() and paintEvent(), so room is kept for just what is
 * drawn.
 */
#include "gui/setup/NVAnswerChip.h"

#include "gui/design/NVTypography.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

NVAnswerChip::NVAnswerChip(const QString& text, std::function<std::optional<QString>(bool)> symbol, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol))
{
    setText(text);
    // Needed for setChosen(): Qt ignores setChecked() on a button that is not checkable.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ring = new NVFocusRing(this, {std::nullopt, 2, kMinHeight / 2});
}

void NVAnswerChip::setChosen(bool chosen)
{
    setChecked(chosen);
    // The symbol may differ between chosen and not chosen, so the width can change too.
    updateGeometry();
    update();
}

// The callback gets the current state, so a chip can carry a mark only while chosen.
std::optional<QString> NVAnswerChip::mark() const { return m_symbol ? m_symbol(isChecked()) : std::nullopt; }

QFont NVAnswerChip::labelFont() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return quobiStyle(NV::Typography::label).macSetting(env.textSize, env.script).font();
}

QSize NVAnswerChip::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    qreal w = 2 * kPadH + fm.horizontalAdvance(text());
    if (mark())
        w += kSymbol + kGap;
    // A text 50 wide gives 24 + 50 = 74, or 90 with a symbol and its gap.
    return {int(std::ceil(w)), int(std::ceil(std::max(kMinHeight, fm.height() + 12)))};
}

QSize NVAnswerChip::minimumSizeHint() const { return sizeHint(); }

bool NVAnswerChip::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QAbstractButton::event(event);
}

void NVAnswerChip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = face.height() / 2;
    // Starts as the accent: a chosen chip keeps it at 22 percent opacity, any other swaps it for
    // the surface colour.
    QColor fill = env.resolve(env.palette.accent);
    if (isChecked())
        fill.setAlphaF(float(kTint));
    else
        fill = env[NVRoleKey::surface];
    p.setBrush(fill);
    p.setPen(QPen(isChecked() ? env.resolve(env.palette.accent) : env[NVRoleKey::hairline], 1));
    p.drawRoundedRect(face, r, r);

    qreal x = kPadH;
    if (const auto symbol = mark()) {
        NVSymbols::paint(p, *symbol, QRectF(x, (height() - kSymbol) / 2, kSymbol, kSymbol), env[NVRoleKey::text],
                         NVSymbols::Weight::semibold);
        x += kSymbol + kGap;
    }
    p.setFont(labelFont());
    p.setPen(env[NVRoleKey::text]);
    p.drawText(QRectF(x, 0, width() - x - kPadH, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace nv
