/*
 * Draws a capsule button whose look follows three states: chosen, hovered and held down. A click
 * leaves the chosen state alone; only setChosen() changes it. titleFont() serves both sizeHint()
 * and paintEvent(), so the text is drawn in the font it was measured in. A chosen chip has a
 * heavier font and a checkmark and so needs more width, which is why setChosen() asks for a new
 * layout as well as a repaint.
 */
#include "gui/setup/NVAboutChip.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVAboutChip::NVAboutChip(const QString& title, const std::optional<QString>& spoken, qreal minWidth, QWidget* parent)
    : QAbstractButton(parent), m_minWidth(minWidth)
{
    setText(title);
    setAccessibleName(spoken.value_or(title));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Makes Qt send the HoverEnter and HoverLeave events that event() turns into m_hover.
    setAttribute(Qt::WA_Hover);
    m_ring = new NVFocusRing(this, {std::nullopt, 2, kRingRadius});
    // Pressed and released redraw at once: the sink has no animation.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void NVAboutChip::setChosen(bool chosen)
{
    // A row may call this on all its chips; those that keep their state cost no layout or repaint.
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    updateGeometry();
    update();
}

void NVAboutChip::addAccessibleState(QAccessible::State& state) const
{
    state.selected = m_chosen;
}

qreal NVAboutChip::pressOffset() const
{
    return isDown() && !NVMotionReader::reduced(this) ? kPressDepth : 0;
}

QFont NVAboutChip::titleFont() const
{
    NVTextStyle style = NV::Typography::body;
    style.face = m_chosen ? NV::FontFace::sansSemibold : NV::FontFace::sansMedium;
    style.weight = m_chosen ? 600 : 500;
    style.size = kTextSize;
    style.tabular = true;
    return NVTypeModifier{style}.setting(this).font();
}

QSize NVAboutChip::sizeHint() const
{
    const QFontMetricsF m(titleFont());
    qreal w = m.horizontalAdvance(text()) + 2 * kPadH;
    if (m_chosen)
        w += kCheck + kGap;
    // A text 70 wide needs 70 + 32 = 102, or 120 once the checkmark and its gap add 18. A text 40
    // wide needs 72 and is widened to m_minWidth if that is larger. Rounding up keeps the text
    // from losing a fraction of a point.
    return {int(std::ceil(std::max(w, m_minWidth))), int(std::ceil(std::max(kMinHeight, m.height() + 12)))};
}

bool NVAboutChip::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter: m_hover = true; update(); break;
    case QEvent::HoverLeave: m_hover = false; update(); break;
    default:
        // A changed look can change the font, and with it the size the chip asks for.
        if (NVScope::isChange(this, event))
            updateGeometry();
        break;
    }
    return QAbstractButton::event(event);
}

void NVAboutChip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the drawing, not the widget, so layout and click area stay put while the chip is held
    // down.
    p.translate(0, pressOffset());
    // The pen runs along the middle of the outline, so half the border is taken off each side to
    // keep all of it inside the widget.
    const QRectF inner = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    const qreal r = inner.height() / 2;
    p.setBrush(env[m_chosen ? NVRoleKey::buttonBg : NVRoleKey::surface]);
    p.setPen(QPen(env[m_chosen ? NVRoleKey::buttonBg : NVRoleKey::control], kBorder));
    p.drawRoundedRect(inner, r, r);
    if (m_hover && !isDown()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(env[NVRoleKey::focus], kBorder));
        p.drawRoundedRect(inner, r, r);
    }

    const QColor ink = env[m_chosen ? NVRoleKey::buttonText : NVRoleKey::text];
    const QFont font = titleFont();
    const QFontMetricsF m(font);
    const qreal content = m.horizontalAdvance(text()) + (m_chosen ? kCheck + kGap : 0);
    // Centres checkmark and text together but keeps the left padding: in a width of 92, content of
    // 40 starts at 26, while content of 70 would start at 11 and is moved to 16.
    qreal x = std::max(kPadH, (width() - content) / 2);
    if (m_chosen) {
        NVSymbols::paint(p, QStringLiteral("checkmark"), QRectF(x, (height() - kCheck) / 2, kCheck, kCheck), ink,
                         NVSymbols::Weight::semibold);
        x += kCheck + kGap;
    }
    p.setFont(font);
    p.setPen(ink);
    NVPaintedText::draw(p, QRectF(x, 0, width() - x - kPadH / 2, height()),
                        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text(), this);
}

} // namespace nv
