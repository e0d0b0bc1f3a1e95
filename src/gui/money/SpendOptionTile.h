// One choice of the spend picker: the minutes large in the accent ink, the
// unit and the price beside them, a check mark when chosen, on a rounded
// tile that turns soft blue with an accent border when selected. An option
// that cannot be chosen now is dimmed and cannot be pressed.
#pragma once

#include "core/wallet/SpendPickData.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVPressable.h"

namespace nv {

class SpendOptionTile : public NVPressable, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kPad = 12, kGap = 8, kMinHeight = 64, kRadius = 18, kMark = 18;
    static constexpr double kDimmed = 0.45;

    SpendOptionTile(SpendOptionData option, bool selected, QWidget* parent = nullptr);

    const SpendOptionData& option() const { return m_option; }
    bool selected() const { return m_selected; }
    // The unit words: the label without its minutes number ("15 minutes" → "minutes").
    static QString unitOf(const SpendOptionData& option);

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    void addAccessibleState(QAccessible::State& state) const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SpendOptionData m_option;
    bool m_selected;
};

} // namespace nv
