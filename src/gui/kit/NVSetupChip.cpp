#include "gui/kit/NVSetupChip.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVScope.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

NVSetupChip::NVSetupChip(const QString& text, QWidget* parent) : NVChoiceButton(kMinHeight / 2, parent)
{
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    nvType(this, NV::Typography::callout);
}

QSize NVSetupChip::sizeHint() const
{
    const QFontMetricsF m(font());
    return QSizeF(m.horizontalAdvance(text()) + 2 * kPadH + 1, qMax(kMinHeight, m.height() + 8)).toSize();
}

void NVSetupChip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(kStroke / 2, kStroke / 2, -kStroke / 2, -kStroke / 2);
    const qreal radius = r.height() / 2;
    QColor fill = env.resolve(env.palette.surface);
    QColor ring = env.resolve(env.palette.hairline);
    if (isSelected()) {
        fill = env.resolve(env.palette.accent);
        fill.setAlphaF(float(kChosenFill));
        ring = env.resolve(env.palette.accent);
    }
    p.setPen(QPen(ring, kStroke));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(env[NVRoleKey::text]);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace nv
