#include "gui/kit/V3Button.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {

struct KindColors {
    Color face, ink, lip;
    bool border = false;
};

KindColors colorsOf(V3ButtonKind kind, const QuobiColors& c)
{
    namespace P = QuobiTokens::Palette;
    namespace F = QuobiTokens::Fixed;
    switch (kind) {
    case V3ButtonKind::accent: return {c.accent, c.onAccent, c.accentDeep};
    case V3ButtonKind::green: return {P::leaf, F::onLeaf, P::leafDeep};
    case V3ButtonKind::gold: return {P::gold, F::onGold, P::goldDeep};
    case V3ButtonKind::violet: return {P::violet, F::white, F::violetDeep};
    case V3ButtonKind::dark: return {F::btnDark, F::btnDarkInk, Color::nvHex(0x000000)};
    case V3ButtonKind::ghost: return {c.surface, c.ink, c.line, true};
    case V3ButtonKind::danger: return {P::danger, F::white, P::dangerDeep};
    }
    return {c.accent, c.onAccent, c.accentDeep};
}

constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

V3Button::V3Button(const QString& text, V3ButtonKind kind, bool fullWidth, bool stretch, QWidget* parent)
    : NVPressable(parent), m_kind(kind), m_fullWidth(fullWidth), m_stretch(stretch)
{
    setText(text);
    QSizePolicy policy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                       stretch ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    new NVFocusRing(this, {std::nullopt, 2, kRadius}, [this] { return faceRect(); });
}

QRectF V3Button::faceRect() const
{
    const qreal sink = isDown() && isEnabled() ? kSink : 0;
    return QRectF(0, sink, width(), std::max<qreal>(0, height() - kLip));
}

QSizeF V3Button::labelSize(qreal width) const
{
    const QFontMetricsF fm(v3Setting(QuobiTokens::Typography::button, this).font());
    return fm.boundingRect(QRectF(0, 0, width > 0 ? width : 1e6, 1e6), kTextFlags, text()).size();
}

int V3Button::heightForWidth(int width) const
{
    const QSizeF label = labelSize(width - 2 * kPadH);
    return int(std::ceil(std::max(kMinHeight, label.height() + 2 * kPadV) + kLip));
}

QSize V3Button::sizeHint() const
{
    const int w = int(std::ceil(labelSize(-1).width() + 2 * kPadH)) + 1;
    return {w, heightForWidth(w)};
}

QSize V3Button::minimumSizeHint() const { return {int(kMinHeight), int(kMinHeight + kLip)}; }

void V3Button::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const KindColors colors = colorsOf(m_kind, env.quobiColors);
    const QRectF face = faceRect();
    const qreal lipDrop = isDown() && isEnabled() ? kPressedLip : kLip;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        p.setOpacity(kDisabledOpacity);
    NVSurface::pressLip(p, face, kRadius, env.resolve(colors.lip), lipDrop);
    NVSurface::fill(p, face, kRadius, env.resolve(colors.face));
    if (colors.border)
        NVSurface::insideBorder(p, face, kRadius, env.resolve(colors.lip), 2);
    p.setFont(v3Setting(QuobiTokens::Typography::button, this).font());
    p.setPen(env.resolve(colors.ink));
    p.drawText(face.adjusted(kPadH, kPadV, -kPadH, -kPadV), kTextFlags, text());
}

} // namespace nv
