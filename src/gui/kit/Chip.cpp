/*
 * Measures and paints a short outlined text; both steps build the text layout from the current
 * NVViewEnv through one helper, so the reserved size and the drawn text agree and nothing is
 * cached.
 */
#include "gui/kit/Chip.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
TypeSetting textSetting(const NVViewEnv& env)
{
    return NVTypeModifier{NV::Typography::label}.setting(env.textSize, env.interfaceScript);
}
} // namespace

Chip::Chip(const QString& text, const Color& tint, QWidget* parent)
    : QWidget(parent), m_text(text)
{
    Q_UNUSED(tint);
    NVAccessible::install();
    setAccessibleName(text);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Chip::sizeHint() const
{
    const QSizeF text = TypeLayout(m_text, textSetting(NVViewEnv::of(this))).size();
    // Rounded up so that toSize cannot cut the text. A text 30.4 wide and 15 tall gives 46.4 by
    // 19, which becomes 47 by 22 through the minimum height.
    return QSizeF(std::ceil(text.width() + 2 * kPadH), std::ceil(std::max(kMinHeight, text.height() + 2 * kPadV)))
        .toSize();
}

void Chip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    NVSurface::insideBorder(p, rect(), kRadius, env.resolve(NV::Role::control), kLine);
    const TypeLayout text(m_text, textSetting(env), -1, Qt::AlignLeft, layoutDirection());
    p.setPen(env.resolve(NV::Role::text));
    text.draw(p, QPointF((width() - text.size().width()) / 2, (height() - text.size().height()) / 2));
}

bool Chip::event(QEvent* event)
{
    // The size hint depends on the environment's text size and script, so the layout must ask for
    // it again.
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv
