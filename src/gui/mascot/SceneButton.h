// The mascot pages' button: the lip button's face in the scene kit's three
// looks. A primary face rests 4 points above its darker lip and sinks onto
// it while pressed (not under reduced motion); the others are flat, with a
// border. The whole rectangle takes clicks.
#pragma once

#include "gui/kit/NVLipButton.h"

namespace nv {

class SceneButton : public NVLipButton {
    Q_OBJECT
public:
    enum class Kind { primary, secondary, ghostOnDark };

    static constexpr qreal kPadH = 18, kPadV = 11, kRadius = 16, kMinHeight = 44, kDepth = 4, kBorder = 2;

    SceneButton(const QString& text, Kind kind, bool fullWidth = false, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }

    TypeSetting labelSetting() const override;

protected:
    Measures measures() const override;
    Colors colors(const QuobiColors& set) const override;
    qreal sunk() const override;

private:
    Kind m_kind;
};

} // namespace nv
