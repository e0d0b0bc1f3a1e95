/*
 * Paints a weekday as a capsule sized from its text. The selected state decides the fill, the
 * ring's colour and what assistive tools are told.
 */
#include "gui/study/ScheduleDayChip.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"

#include <QPainter>

#include <cmath>

namespace nv {

ScheduleDayChip::ScheduleDayChip(const QString& name, QWidget* parent)
    : NVChoiceButton(kHeight / 2, parent)
{
    setText(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    nvType(this, NV::Typography::label);
}

void ScheduleDayChip::addAccessibleState(QAccessible::State& state) const
{
    state.selected = isSelected();
}

// A name 20 wide needs 20 + 16 = 36 and gets the minimum of 40; one 30 wide gets 46. A font 30
// tall raises the height from 36 to 38.
QSize ScheduleDayChip::sizeHint() const
{
    const QFontMetricsF m(font());
    const qreal w = std::max(kMinWidth, m.horizontalAdvance(text()) + 2 * kPadH);
    return {int(std::ceil(w)), int(std::ceil(std::max(kHeight, m.height() + 8)))};
}

void ScheduleDayChip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The border lies inside the capsule.
    const QRectF r = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    QColor fill = env[NVRoleKey::text];
    // While the day is off the fill is fully transparent, leaving the ring and the name.
    fill.setAlphaF(isSelected() ? float(kOnFill) : 0.f);
    p.setPen(QPen(isSelected() ? env.resolve(env.palette.focus) : env.resolve(env.palette.control), kBorder));
    p.setBrush(fill);
    // A radius of half the height makes the ends round.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    // Replaces the ring's pen, or the name would take the ring's colour.
    p.setPen(env[NVRoleKey::text]);
    p.setFont(font());
    NVPaintedText::draw(p, rect(), Qt::AlignCenter, text(), this);
}

} // namespace nv
