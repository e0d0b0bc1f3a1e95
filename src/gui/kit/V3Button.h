// The raised button of the third-generation screens: a rounded face on a
// deeper lip in one of seven colour kinds, that sinks onto the lip while
// pressed; its label wraps and the button grows rather than cut it.
#pragma once

#include "gui/kit/NVLipButton.h"

#include <array>

namespace nv {

enum class V3ButtonKind { accent, green, gold, violet, dark, ghost, danger };

inline constexpr std::array<V3ButtonKind, 7> kAllV3ButtonKinds{
    V3ButtonKind::accent, V3ButtonKind::green, V3ButtonKind::gold, V3ButtonKind::violet,
    V3ButtonKind::dark,   V3ButtonKind::ghost, V3ButtonKind::danger,
};

class V3Button : public NVLipButton {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 16, kPadV = 15;
    static constexpr qreal kMinHeight = 44;
    static constexpr qreal kRadius = 16;
    static constexpr qreal kLip = 4;
    static constexpr qreal kPressedLip = 1;
    static constexpr qreal kSink = 3;

    V3Button(const QString& text, V3ButtonKind kind, bool fullWidth = false, bool stretch = false,
             QWidget* parent = nullptr);

    V3ButtonKind kind() const { return m_kind; }

protected:
    Measures measures() const override;
    Colors colors(const QuobiColors& set) const override;
    TypeSetting labelSetting() const override;

private:
    V3ButtonKind m_kind;
};

} // namespace nv
