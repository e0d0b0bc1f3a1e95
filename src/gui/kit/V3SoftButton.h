// The soft secondary button of the third-generation screens: accent text
// on a pale rounded face that fades a little while pressed.
#pragma once

#include "gui/kit/NVPressable.h"

namespace nv {

class V3SoftButton : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 10, kPadV = 6;
    static constexpr qreal kMinHeight = 36;
    static constexpr qreal kRadius = 11;
    static constexpr qreal kPressedOpacity = 0.8;
    static constexpr qreal kDisabledOpacity = 0.5;

    explicit V3SoftButton(const QString& text, QWidget* parent = nullptr);

    // The opacity it is drawn at now.
    qreal drawnOpacity() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {int(kMinHeight), int(kMinHeight)}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSizeF labelSize(qreal width) const;
};

} // namespace nv
