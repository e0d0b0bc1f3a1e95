// The texts a view shows: every visible label's text below a root, in order;
// and the names a screen reader meets there.
#pragma once

#include <QAbstractButton>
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

// Everything a person reads or hears below a root: the labels' and buttons'
// texts, and the names and descriptions a screen reader meets; nothing of
// the parts named in `apart` (object names).
inline QStringList shownWords(QWidget* root, const QStringList& apart = {})
{
    const auto taken = [&](QObject* o) {
        for (; o && o != root; o = o->parent())
            if (apart.contains(o->objectName()))
                return false;
        return true;
    };
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || !taken(w))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << b->text();
        out << w->accessibleDescription();
    }
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* at) {
        for (int i = 0; at && i < at->childCount(); ++i) {
            QAccessibleInterface* child = at->child(i);
            if (!child || !taken(child->object()))
                continue;
            if (!child->state().invisible)
                out << child->text(QAccessible::Name);
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(root));
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

} // namespace nv::test
