// The raised button of the third-generation screens: a rounded face on a
// deeper lip in one of seven colour kinds, that sinks onto the lip while
// pressed; its label wraps and the button grows rather than cut it.
#pragma once

#include "gui/kit/NVPressable.h"

#include <array>

namespace nv {

enum class V3ButtonKind { accent, green, gold, violet, dark, ghost, danger };

inline constexpr std::array<V3ButtonKind, 7> kAllV3ButtonKinds{
    V3ButtonKind::accent, V3ButtonKind::green, V3ButtonKind::gold, V3ButtonKind::violet,
    V3ButtonKind::dark,   V3ButtonKind::ghost, V3ButtonKind::danger,
};

class V3Button : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 16, kPadV = 15;
    static constexpr qreal kMinHeight = 44;
    static constexpr qreal kRadius = 16;
    static constexpr qreal kLip = 4;
    static constexpr qreal kPressedLip = 1;
    static constexpr qreal kSink = 3;
    static constexpr qreal kDisabledOpacity = 0.5;

    V3Button(const QString& text, V3ButtonKind kind, bool fullWidth = false, bool stretch = false,
             QWidget* parent = nullptr);

    V3ButtonKind kind() const { return m_kind; }
    // The face as drawn now (lower while pressed).
    QRectF faceRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSizeF labelSize(qreal width) const;
    V3ButtonKind m_kind;
    bool m_fullWidth;
    bool m_stretch;
};

} // namespace nv
