#include "gui/kit/NVLipButton.h"

#include "gui/design/QuobiColors.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;
} // namespace

NVLipButton::NVLipButton(const QString& text, bool fullWidth, bool stretch, QWidget* parent)
    : NVPressable(parent)
{
    setText(text);
    QSizePolicy policy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                       stretch ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

qreal NVLipButton::sunk() const
{
    return isDown() && isEnabled() ? measures().sink : 0;
}

QRectF NVLipButton::faceRect() const
{
    return QRectF(0, sunk(), width(), std::max<qreal>(0, height() - measures().lip));
}

qreal NVLipButton::lipDrop() const
{
    return measures().lip - sunk();
}

QSizeF NVLipButton::labelSize(qreal width) const
{
    const QFontMetricsF fm(labelSetting().font());
    return fm.boundingRect(QRectF(0, 0, width > 0 ? width : 1e6, 1e6), kTextFlags, text()).size();
}

int NVLipButton::heightForWidth(int width) const
{
    const Measures m = measures();
    const QSizeF label = labelSize(width - 2 * m.padH);
    return int(std::ceil(std::max(m.minHeight, label.height() + 2 * m.padV) + m.lip));
}

QSize NVLipButton::sizeHint() const
{
    const int w = int(std::ceil(labelSize(-1).width() + 2 * measures().padH)) + 1;
    return {w, heightForWidth(w)};
}

QSize NVLipButton::minimumSizeHint() const
{
    const Measures m = measures();
    return {int(m.minHeight), int(m.minHeight + m.lip)};
}

void NVLipButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const Measures m = measures();
    const Colors c = colors(env.quobiColors);
    const QRectF face = faceRect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        p.setOpacity(kDisabledOpacity);
    NVSurface::pressLip(p, face, m.radius, env.resolve(c.lip), lipDrop());
    NVSurface::fill(p, face, m.radius, env.resolve(c.face));
    if (m.border > 0)
        NVSurface::insideBorder(p, face, m.radius, env.resolve(c.lip), m.border);
    p.setFont(labelSetting().font());
    p.setPen(env.resolve(c.ink));
    p.drawText(face.adjusted(m.padH, m.padV, -m.padH, -m.padV), kTextFlags, text());
}

} // namespace nv
