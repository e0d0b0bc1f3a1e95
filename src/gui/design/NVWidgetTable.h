// At most one object of a kind held on each widget, found by the widget in one
// look-up. Views ask along their parents for their scopes and their window's
// root at every measure and paint, and searching each parent's children for
// them cost more than all they read. GUI thread only.
#pragma once

#include <QHash>
#include <QObject>

class QWidget;

namespace nv {

template <typename T>
class NVWidgetTable {
public:
    // `held` stands for `widget` until it goes (or another takes its place).
    static void hold(const QWidget* widget, T* held)
    {
        table().insert(widget, held);
        QObject::connect(held, &QObject::destroyed, [widget](QObject* gone) {
            if (table().value(widget) == gone)
                table().remove(widget);
        });
    }
    static T* of(const QWidget* widget) { return table().value(widget); }
    static bool isEmpty() { return table().isEmpty(); }

private:
    // Never freed: a held object may go after the statics.
    static QHash<const QWidget*, T*>& table()
    {
        static auto* const held = new QHash<const QWidget*, T*>;
        return *held;
    }
};

} // namespace nv
