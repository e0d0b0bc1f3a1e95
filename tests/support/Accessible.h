// What assistive technologies are told of a widget, read through Qt's
// accessibility interface as a screen reader would read it.
#pragma once

#include <QAccessible>
#include <QList>
#include <QWidget>

namespace nv::test {

inline QAccessibleInterface* accessibleOf(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The name a screen reader hears for a widget.
inline QString spokenName(QWidget* widget)
{
    QAccessibleInterface* i = accessibleOf(widget);
    return i ? i->text(QAccessible::Name) : QString();
}

// Read as a heading: the heading role, and no "heading" spoken after it.
inline bool readsAsHeading(QWidget* widget)
{
    QAccessibleInterface* i = accessibleOf(widget);
    return i && i->role() == QAccessible::Heading
        && !i->text(QAccessible::Description).contains(QLatin1String("heading"), Qt::CaseInsensitive);
}

// Every element a screen reader can reach from a widget, itself included:
// the tree of shown elements, without those marked invisible.
inline QList<QAccessibleInterface*> reachable(QWidget* top)
{
    QList<QAccessibleInterface*> out;
    QList<QAccessibleInterface*> todo{accessibleOf(top)};
    while (!todo.isEmpty()) {
        QAccessibleInterface* i = todo.takeFirst();
        if (!i || i->state().invisible)
            continue;
        out << i;
        for (int c = 0; c < i->childCount(); ++c)
            todo << i->child(c);
    }
    return out;
}

} // namespace nv::test
