// Vertical and horizontal stacks with spacing, padding and alignment, the
// way every view of the product is described; thin over QBoxLayout.
//
//     auto* column = nvVStack(12, {16, 16, 16, 16});
//     column->addWidget(title);
//     nvAdd(column, button, Qt::AlignHCenter);
#pragma once

#include <QBoxLayout>
#include <QMarginsF>

namespace nv {

QVBoxLayout* nvVStack(qreal spacing, const QMarginsF& padding = {}, QWidget* parent = nullptr);
QHBoxLayout* nvHStack(qreal spacing, const QMarginsF& padding = {}, QWidget* parent = nullptr);

// Adds a widget with its own alignment across the stack.
void nvAdd(QBoxLayout* stack, QWidget* widget, Qt::Alignment alignment = {});
// Adds a widget to a column as wide as offered up to `maxWidth`, at the
// leading edge or centred in what is left. It stands in a row of its own:
// a column measures a widget's height for the column's width, not for the
// narrower width it is laid at, so wrapped lines in it would be cut.
void nvAddCapped(QBoxLayout* column, QWidget* widget, qreal maxWidth, bool centred = false);
// Takes the remaining space along the stack.
void nvSpacer(QBoxLayout* stack);
// Deletes every item of a layout and the widgets they hold, nested layouts too, to fill it anew.
void nvEmpty(QLayout* layout);
// The same, for a layout rebuilt from a signal one of its widgets sent: the
// widgets are hidden at once and deleted once control is back in the event loop.
void nvEmptyLater(QLayout* layout);
// Takes a widget out of its parent's layout, hides it and deletes it once
// control is back in the event loop, so a view may be rebuilt from a signal
// of one of its own buttons.
void nvRetire(QWidget* widget);

} // namespace nv
