/*
 * Supplies the lip button with the sizes, colours, label type and press depth of three kinds,
 * leaving painting and clicks to the base class.
 */
#include "gui/mascot/SceneButton.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVMotionReader.h"

namespace nv {

SceneButton::SceneButton(const QString& text, Kind kind, bool fullWidth, QWidget* parent)
    : NVLipButton(text, fullWidth, fullWidth, parent)
    , m_kind(kind)
{
    // The ring asks for the face through a callback, because the rectangle is not final during
    // construction.
    new NVFocusRing(this, {std::nullopt, 2, kRadius}, [this] { return faceRect(); });
}

// Lip and border exclude each other: primary has a depth of 4 and border 0, the other kinds depth
// 0 and border 2.
NVLipButton::Measures SceneButton::measures() const
{
    const bool primary = m_kind == Kind::primary;
    return {kPadH, kPadV, kRadius, kMinHeight, primary ? kDepth : 0, primary ? kDepth : 0, primary ? 0 : kBorder};
}

NVLipButton::Colors SceneButton::colors(const QuobiColors& c) const
{
    namespace D = QuobiTokens::Deep;
    switch (m_kind) {
    case Kind::primary: return {c.accent, c.onAccent, c.accentDeep};
    case Kind::secondary: return {c.surface, c.ink, c.line};
    // This kind takes fixed tokens and ignores the passed set.
    case Kind::ghostOnDark: break;
    }
    return {D::ghostBg, D::ghostInk, D::ghostLine};
}

TypeSetting SceneButton::labelSetting() const
{
    return quobiSetting(QuobiTokens::Typography::button, this, TextLanguage::mascot);
}

qreal SceneButton::sunk() const
{
    return NVMotionReader::reduced(this) ? 0 : NVLipButton::sunk();
}

} // namespace nv
