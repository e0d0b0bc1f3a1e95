// The mascot screens' chunky button: its face sits on a darker lip and sinks
// onto it when pressed, gliding there with an ease-out (at once under
// reduced motion, same distances). Small buttons have a tighter face; a
// full-width one takes all the width it is offered. The whole rectangle,
// lip room included, takes clicks.
#pragma once

#include "gui/kit/NVLipButton.h"

#include <array>

namespace nv {

class NVPressMotion;

enum class QuobiButtonKind { primary, gold, green, ghost, dark };

inline constexpr std::array<QuobiButtonKind, 5> kAllQuobiButtonKinds{
    QuobiButtonKind::primary, QuobiButtonKind::gold, QuobiButtonKind::green, QuobiButtonKind::ghost,
    QuobiButtonKind::dark,
};

struct QuobiButtonStyle {
    QuobiButtonKind kind = QuobiButtonKind::primary;
    bool small = false;
    bool fullWidth = false;

    bool operator==(const QuobiButtonStyle&) const = default;
};

class QuobiButton : public NVLipButton {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 18;
    static constexpr qreal kPadV = 15, kPadVSmall = 10;
    static constexpr qreal kRadius = 16, kRadiusSmall = 13;
    static constexpr qreal kGhostBorder = 1.5;

    explicit QuobiButton(const QString& text, QuobiButtonStyle style = {}, QWidget* parent = nullptr);

    const QuobiButtonStyle& style() const { return m_style; }
    // The kind's fill, lip and ink in a mascot colour set.
    static Colors colorsOf(QuobiButtonKind kind, const QuobiColors& set);

    TypeSetting labelSetting() const override;

protected:
    Measures measures() const override;
    Colors colors(const QuobiColors& set) const override { return colorsOf(m_style.kind, set); }
    qreal sunk() const override;

private:
    QuobiButtonStyle m_style;
    NVPressMotion* m_motion;
};

} // namespace nv
