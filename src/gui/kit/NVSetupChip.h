// The choice chip of the first run (gender, pulls, added categories): the
// text on a capsule, filled with the accent at 22 % and ringed in the accent
// while chosen, on the surface with a hairline ring otherwise. It reads as
// a check box whose state is whether it is chosen.
#pragma once

#include "gui/kit/NVChoiceButton.h"

namespace nv {

class NVSetupChip : public NVChoiceButton {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 12, kMinHeight = 32, kStroke = 1, kChosenFill = 0.22;

    explicit NVSetupChip(const QString& text, QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace nv
