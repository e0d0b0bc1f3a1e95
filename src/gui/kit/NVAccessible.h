// How a kit widget that draws itself tells assistive technologies what it
// is, where Qt cannot guess it from the class: a segment is a radio button,
// a menu field a combo box with its chosen title as value, the hidden code
// input an edit field whose value is read digit by digit, a chart's drawn
// columns elements of their own. A widget inherits NVAccessibleSource and
// calls NVAccessible::install() once before it is first asked about.
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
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
    // Actions of its own beyond the press, by the names a screen reader offers.
    virtual QStringList accessibleActions() const { return {}; }
    virtual void accessibleAct(const QString& name) { Q_UNUSED(name); }

    // A piece it draws that is read as an element of its own (a chart's
    // column): its name and where it lies in the widget.
    struct DrawnPart {
        QString name;
        QRect rect;
    };
    // Non-empty: these are its children, in reading order, in place of its child widgets.
    virtual QList<DrawnPart> accessibleParts() const { return {}; }
    virtual QAccessible::Role accessiblePartRole() const { return QAccessible::StaticText; }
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
