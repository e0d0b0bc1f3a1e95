/*
 * Supplies the sizes, colours and label type that the NVLipButton base asks for through its
 * overrides. The kind given at construction picks the colours and one of the measures; the rest is
 * the same for each kind.
 */
#include "gui/kit/V3Button.h"

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/V3Theme.h"

namespace nv {

V3Button::V3Button(const QString& text, V3ButtonKind kind, bool fullWidth, bool stretch, QWidget* parent)
    : NVLipButton(text, fullWidth, stretch, parent), m_kind(kind)
{
    // The face is handed over as a callable, not as a rectangle, so it can be read afresh once the
    // button has changed size or sunk.
    new NVFocusRing(this, {std::nullopt, 2, kRadius}, [this] { return faceRect(); });
}

NVLipButton::Measures V3Button::measures() const
{
    // 4 - 3 = 1: changing one of the three constants alone stops the build.
    static_assert(kLip - kSink == kPressedLip);
    return {kPadH, kPadV, kRadius, kMinHeight, kLip, kSink, m_kind == V3ButtonKind::ghost ? 2.0 : 0.0};
}

NVLipButton::Colors V3Button::colors(const QuobiColors& c) const
{
    namespace P = QuobiTokens::Palette;
    namespace F = QuobiTokens::Fixed;
    // The kinds both families share are drawn alike.
    switch (m_kind) {
    case V3ButtonKind::accent: return QuobiButton::colorsOf(QuobiButtonKind::primary, c);
    case V3ButtonKind::green: return QuobiButton::colorsOf(QuobiButtonKind::green, c);
    case V3ButtonKind::gold: return QuobiButton::colorsOf(QuobiButtonKind::gold, c);
    case V3ButtonKind::dark: return QuobiButton::colorsOf(QuobiButtonKind::dark, c);
    case V3ButtonKind::violet: return {P::violet, F::white, F::violetDeep};
    case V3ButtonKind::ghost: return {c.surface, c.ink, c.line};
    case V3ButtonKind::danger: return {P::danger, F::white, P::dangerDeep};
    }
    // Reached only by a value outside the enumerators; it is drawn like accent.
    return QuobiButton::colorsOf(QuobiButtonKind::primary, c);
}

TypeSetting V3Button::labelSetting() const
{
    return v3Setting(QuobiTokens::Typography::button, this);
}

} // namespace nv
