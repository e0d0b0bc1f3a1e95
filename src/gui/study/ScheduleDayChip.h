// One weekday chip of a schedule card: the short day name on a capsule,
// filled and ringed in the focus colour while the day is on. A press only
// reports; the draft decides. It reads as a button, selected while on.
#pragma once

#include "gui/kit/NVChoiceButton.h"

namespace nv {

class ScheduleDayChip : public NVChoiceButton {
    Q_OBJECT
public:
    static constexpr qreal kMinWidth = 40, kHeight = 36, kBorder = 2, kOnFill = 0.14, kPadH = 8;

    explicit ScheduleDayChip(const QString& name, QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    void addAccessibleState(QAccessible::State& state) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace nv
