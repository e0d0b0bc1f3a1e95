// The texts a view shows: every visible label's text below a root, in order;
// and the names a screen reader meets there.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace nv::test {

inline QStringList visibleTexts(QWidget* root)
{
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty())
            out << l->text();
    return out;
}

// The names a screen reader meets below a root: every element not marked
// invisible, depth first.
inline QStringList spokenNames(QWidget* root)
{
    QStringList names;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* at) {
        for (int i = 0; at && i < at->childCount(); ++i) {
            if (!at->child(i)->state().invisible)
                names << at->child(i)->text(QAccessible::Name);
            walk(at->child(i));
        }
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return names;
}

} // namespace nv::test
