// How a kit widget that draws itself tells assistive technologies what it
// is, where Qt cannot guess it from the class: a segment is a radio button,
// a menu field a combo box with its chosen title as value, the hidden code
// input an edit field whose value is read digit by digit. A widget inherits
// NVAccessibleSource and calls NVAccessible::install() once before it is
// first asked about.
#pragma once

#include <QAccessible>
#include <QString>
#include <QVariant>

class QWidget;

namespace nv {

class NVAccessibleSource {
public:
    virtual ~NVAccessibleSource() = default;
    virtual QAccessible::Role accessibleRole() const = 0;
    virtual QString accessibleValue() const { return {}; }
    // Its name while none is set: what it shows now, so a title set later is heard too.
    virtual QString accessibleShownName() const { return {}; }
    // Adds to what Qt already says of the widget (focus, enabled, ...).
    virtual void addAccessibleState(QAccessible::State& state) const { Q_UNUSED(state); }
    // Whether the press action exists, and what it does.
    virtual bool accessiblePressable() const { return false; }
    virtual void accessiblePress() {}
    // Read as one element: its own name stands for what its children say.
    virtual bool accessibleLeaf() const { return false; }
};

namespace NVAccessible {

void install();

// A title that a screen reader offers as a heading to jump between, with its
// own words (a label's text) as its name.
void markHeading(QWidget* widget);

// Tell a listening screen reader that a widget's value or checked state changed.
void valueChanged(QWidget* widget, const QVariant& value);
void checkedChanged(QWidget* widget);

} // namespace NVAccessible
} // namespace nv
