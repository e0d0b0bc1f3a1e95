/*
 * Collects the widgets Tab can reach by walking layouts and child lists depth first, then links
 * each to the next. walk() and visit() call each other, sharing the result list and a set of
 * widgets already met.
 */
#include "gui/kit/NVTabOrder.h"

#include <QLayout>
#include <QSet>
#include <QWidget>

namespace nv::NVTabOrder {

namespace {

void visit(QWidget* w, QList<QWidget*>& out, QSet<QWidget*>& seen);

void walk(QLayout* layout, QList<QWidget*>& out, QSet<QWidget*>& seen)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            visit(w, out, seen);
        else if (QLayout* inner = item->layout())
            walk(inner, out, seen);
    }
}

void visit(QWidget* w, QList<QWidget*>& out, QSet<QWidget*>& seen)
{
    // Leaving here drops the whole branch. The `seen` test keeps a widget met through its layout
    // from being listed again through children().
    if (seen.contains(w) || w->isWindow() || w->isHidden())
        return;
    seen.insert(w);
    // A widget with a focus proxy is left out itself, but its children are still visited.
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy())
        out << w;
    if (QLayout* layout = w->layout())
        walk(layout, out, seen);
    // Children placed by hand, outside any layout, follow in the order they were made.
    for (QObject* child : w->children())
        if (auto* c = qobject_cast<QWidget*>(child))
            visit(c, out, seen);
}

} // namespace

QList<QWidget*> laidOut(QWidget* root)
{
    QList<QWidget*> out;
    // The root starts as seen, so it is not listed itself.
    QSet<QWidget*> seen{root};
    if (QLayout* layout = root->layout())
        walk(layout, out, seen);
    for (QObject* child : root->children())
        if (auto* c = qobject_cast<QWidget*>(child))
            visit(c, out, seen);
    return out;
}

void follow(QWidget* root)
{
    const QList<QWidget*> order = laidOut(root);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace nv::NVTabOrder
