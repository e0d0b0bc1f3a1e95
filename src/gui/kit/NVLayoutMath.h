// The arithmetic of the kit's layouts, as pure functions of sizes, so it is
// tested without widgets: how large a stack is, and which of several
// arrangements is the first that fits the space offered.
#pragma once

#include "gui/design/DynamicTypeSize.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <Qt>

#include <array>
#include <functional>
#include <optional>

namespace nv::NVLayoutMath {

// A stack's size: items laid one after another along `axis` with `spacing`
// between them, as wide across as its widest item, plus padding.
QSizeF stackSize(const QList<QSizeF>& items, Qt::Orientation axis, qreal spacing, const QMarginsF& padding = {});

// The index of the first arrangement whose ideal size fits the offered size
// along the given axes; the last one when none fits, -1 when there are none.
int firstThatFits(const QList<QSizeF>& ideals, const QSizeF& offered,
                  Qt::Orientations axes = Qt::Horizontal | Qt::Vertical);

// A width that grows with the text size, in the six steps rows and headers
// use: up to large, extra large, extra extra large, extra extra extra large,
// accessibility 1, and accessibility 2 and beyond.
qreal byTextSize(DynamicTypeSize size, const std::array<qreal, 6>& steps);

// A child measured by the layouts below: its ideal size (an unspecified
// proposal) and its height when offered a width.
struct Measured {
    QSizeF ideal;
    std::function<qreal(qreal width)> heightFor; // empty: always the ideal height
    qreal minWidth = 0;                           // the narrowest it can be drawn

    qreal height(qreal width) const { return heightFor ? heightFor(width) : ideal.height(); }
};

// A main pane beside a side pane of fixed width from `breakpoint` up, else
// stacked full width. Children other than exactly two stack edge to edge.
struct Split {
    qreal breakpoint = 0;
    qreal sideWidth = 0;
    qreal spacing = 0;
    bool sideFirst = false;   // stacked: side pane on top
    bool sideLeading = false; // side by side: side pane at the left edge
};
// No width: the ideal-size query, measured at the breakpoint.
QSizeF splitSize(const Split& split, std::optional<qreal> width, const QList<Measured>& panes);
QList<QRectF> splitPlace(const Split& split, const QRectF& bounds, const QList<Measured>& panes);

// Words and one control: side by side while the words keep `minWords`,
// else the control under the words at the leading edge (a control that
// wraps, a text, then keeps to the row's width).
struct Row {
    qreal minWords = 0;
    qreal spacing = 0;
    qreal stackSpacing = 0;
};
inline constexpr qreal kUnspecifiedWidth = 600; // what row and flow layouts take when no width is offered
bool rowSideBySide(const Row& row, qreal width, const QList<Measured>& children);
QSizeF rowSize(const Row& row, std::optional<qreal> width, const QList<Measured>& children);
// With `hug`, a control beside the words follows their natural width
// instead of standing at the trailing edge.
QList<QRectF> rowPlace(const Row& row, const QRectF& bounds, const QList<Measured>& children, bool hug = false);

// Children at their ideal sizes, left to right, wrapping like words.
// Each item at its ideal size, or, when that is wider than `maxW`, at `maxW`
// with the height it takes there (a long text wraps or is shortened).
QList<QSizeF> flowSizes(const QList<Measured>& items, qreal maxW);
QSizeF flowSize(qreal spacing, qreal rowSpacing, std::optional<qreal> width, const QList<QSizeF>& ideals);
QList<QRectF> flowPlace(qreal spacing, qreal rowSpacing, const QRectF& bounds, const QList<QSizeF>& ideals);

} // namespace nv::NVLayoutMath
