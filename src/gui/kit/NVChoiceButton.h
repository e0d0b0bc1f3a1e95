// One button of a group that picks one value (a segment, a limit tile): it
// draws itself, knows whether it is the chosen one, and reads as a radio
// button with that state. NVChoiceGroup gives it its keyboard.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QAbstractButton>

namespace nv {

class NVFocusRing;

class NVChoiceButton : public QAbstractButton, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kRingWidth = 2;

    // The focus ring follows the button's corners.
    NVChoiceButton(qreal cornerRadius, QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    bool focusRingShown() const;
    void setSelected(bool selected);

    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
    void addAccessibleState(QAccessible::State& state) const override;
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { click(); }

protected:
    bool event(QEvent* event) override;

private:
    bool m_selected = false;
    NVFocusRing* m_ring;
};

} // namespace nv
