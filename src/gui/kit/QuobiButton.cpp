/*
 * Turns a button's kind and size into the colours, measures, label setting and press movement of a
 * lip button. The constructor sets the width policy and creates the press motion and focus ring,
 * while measures() and labelSetting() answer from m_style. sunk() reads m_motion, so it may be
 * called only once the constructor has made it.
 */
#include "gui/kit/QuobiButton.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPressMotion.h"

namespace nv {

QuobiButton::QuobiButton(const QString& text, QuobiButtonStyle style, QWidget* parent)
    : NVLipButton(text, style.fullWidth, false, parent), m_style(style)
{
    namespace T = QuobiTokens;
    if (!style.fullWidth) {
        // As wide as its label, narrower only where the room is short (the label then wraps).
        QSizePolicy policy = sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Maximum);
        setSizePolicy(policy);
    }
    // The travel is the same difference of depths that measures() reports; change both together.
    m_motion = new NVPressMotion(this, {T::Depth::btn - T::Depth::btnPressed, T::Easing::easeOut(T::Duration::touch), false, false});
    const qreal radius = style.small ? kRadiusSmall : kRadius;
    // The ring asks for the face through a callback instead of keeping a rectangle from
    // construction, when the button has no final size.
    new NVFocusRing(this, {std::nullopt, 2, radius}, [this] { return faceRect(); });
}

// Primary and ghost take their colours from the given set; gold, green and dark use fixed tokens
// whatever set is passed.
NVLipButton::Colors QuobiButton::colorsOf(QuobiButtonKind kind, const QuobiColors& c)
{
    namespace P = QuobiTokens::Palette;
    namespace F = QuobiTokens::Fixed;
    switch (kind) {
    case QuobiButtonKind::primary: return {c.accent, c.onAccent, c.accentDeep};
    case QuobiButtonKind::gold: return {P::gold, F::onGold, P::goldDeep};
    case QuobiButtonKind::green: return {P::leaf, F::onLeaf, P::leafDeep};
    case QuobiButtonKind::ghost: return {c.surface2, c.ink, c.line};
    case QuobiButtonKind::dark: return {F::btnDark, F::btnDarkInk, Color::quobiHex(0x000000)};
    }
    // Reached only by a value outside the listed kinds, which then looks like primary.
    return {c.accent, c.onAccent, c.accentDeep};
}

NVLipButton::Measures QuobiButton::measures() const
{
    namespace T = QuobiTokens;
    // The small style changes the vertical padding and radius but keeps the minimum tap size; only
    // ghost has a border.
    return {kPadH,
            m_style.small ? kPadVSmall : kPadV,
            m_style.small ? kRadiusSmall : kRadius,
            T::Size::tapMin,
            T::Depth::btn,
            T::Depth::btn - T::Depth::btnPressed,
            m_style.kind == QuobiButtonKind::ghost ? kGhostBorder : 0.0};
}

TypeSetting QuobiButton::labelSetting() const
{
    return quobiSetting(m_style.small ? QuobiTokens::Typography::buttonSm : QuobiTokens::Typography::button, this);
}

qreal QuobiButton::sunk() const
{
    return m_motion->offset();
}

} // namespace nv
