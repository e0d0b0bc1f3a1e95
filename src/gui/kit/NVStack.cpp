/*
 * Builds box layouts and takes them apart again. Emptying comes in two forms, one deleting widgets
 * on the spot and one leaving that to the event loop, and the choice depends on whether a widget
 * being removed may still be running its own signal.
 */
#include "gui/kit/NVStack.h"

#include <QWidget>

#include <cmath>

namespace nv {

namespace {
template <class Layout>
Layout* stack(qreal spacing, const QMarginsF& padding, QWidget* parent)
{
    auto* layout = new Layout(parent);
    layout->setSpacing(int(std::lround(spacing)));
    layout->setContentsMargins(padding.toMargins());
    return layout;
}
} // namespace

QVBoxLayout* nvVStack(qreal spacing, const QMarginsF& padding, QWidget* parent)
{
    return stack<QVBoxLayout>(spacing, padding, parent);
}

QHBoxLayout* nvHStack(qreal spacing, const QMarginsF& padding, QWidget* parent)
{
    return stack<QHBoxLayout>(spacing, padding, parent);
}

void nvAdd(QBoxLayout* stack, QWidget* widget, Qt::Alignment alignment) { stack->addWidget(widget, 0, alignment); }

void nvAddCapped(QBoxLayout* column, QWidget* widget, qreal maxWidth, bool centred)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    widget->setMaximumWidth(int(maxWidth));
    widget->setSizePolicy(QSizePolicy::Expanding, widget->sizePolicy().verticalPolicy());
    if (centred)
        row->addStretch(0);
    // The widget has the only stretch factor, so it grows first; the zero stretches take just what
    // is left beyond its maximum width.
    row->addWidget(widget, 1);
    row->addStretch(0);
    column->addLayout(row);
}

void nvSpacer(QBoxLayout* stack) { stack->addStretch(1); }

void nvEmpty(QLayout* layout)
{
    // takeAt() hands the item over to the caller, so it has to be deleted here. A nested layout is
    // its own item: it is emptied first, then deleted as one.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->layout())
            nvEmpty(item->layout());
        delete item->widget();
        delete item;
    }
}

void nvEmptyLater(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->layout())
            nvEmptyLater(item->layout());
        if (QWidget* w = item->widget()) {
            // Hidden now, since the widget still belongs to its parent and would stay visible
            // until the deferred delete.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void nvRetire(QWidget* widget)
{
    if (!widget)
        return;
    if (QWidget* parent = widget->parentWidget(); parent && parent->layout())
        parent->layout()->removeWidget(widget);
    widget->hide();
    widget->deleteLater();
}

} // namespace nv
