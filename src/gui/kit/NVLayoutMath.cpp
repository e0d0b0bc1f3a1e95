/*
 * Computes sizes and frames for stacks, split panes, label rows and wrapping flows from
 * measurements alone, holding no state. The split, row and flow layouts come as a size function
 * and a place function that repeat the same decision and the same arithmetic; change one and the
 * other must follow, or children will be placed outside the size that was reported. Heights are
 * asked of a child at the width it will really get. Widths below zero are treated as zero before a
 * split or row is measured.
 */
#include "gui/kit/NVLayoutMath.h"

#include <algorithm>

namespace nv::NVLayoutMath {

QSizeF stackSize(const QList<QSizeF>& items, Qt::Orientation axis, qreal spacing, const QMarginsF& padding)
{
    qreal along = 0;
    qreal across = 0;
    for (const QSizeF& item : items) {
        along += axis == Qt::Vertical ? item.height() : item.width();
        across = std::max(across, axis == Qt::Vertical ? item.width() : item.height());
    }
    // Gaps lie only between items: heights 20 and 30 with spacing 8 give 58, a single item gets no
    // gap, and an empty list comes out as the padding alone.
    if (items.size() > 1)
        along += spacing * qreal(items.size() - 1);
    const QSizeF inner = axis == Qt::Vertical ? QSizeF(across, along) : QSizeF(along, across);
    return inner.grownBy(padding);
}

int firstThatFits(const QList<QSizeF>& ideals, const QSizeF& offered, Qt::Orientations axes)
{
    // Half a point of slack, so rounding of a measured width never drops a fitting arrangement.
    constexpr qreal slack = 0.5;
    for (int i = 0; i < ideals.size(); ++i) {
        // An axis that isn't asked about counts as fitting. With 100 offered, a width of 100.4
        // passes and 100.6 does not.
        const bool fitsWide = !(axes & Qt::Horizontal) || ideals[i].width() <= offered.width() + slack;
        const bool fitsHigh = !(axes & Qt::Vertical) || ideals[i].height() <= offered.height() + slack;
        if (fitsWide && fitsHigh)
            return i;
    }
    return int(ideals.size()) - 1;
}

qreal byTextSize(DynamicTypeSize size, const std::array<qreal, 6>& steps)
{
    using D = DynamicTypeSize;
    switch (size) {
    case D::xSmall:
    case D::small:
    case D::medium:
    case D::large: return steps[0];
    case D::xLarge: return steps[1];
    case D::xxLarge: return steps[2];
    case D::xxxLarge: return steps[3];
    case D::accessibility1: return steps[4];
    case D::accessibility2:
    case D::accessibility3:
    case D::accessibility4:
    case D::accessibility5: return steps[5];
    }
    // A size matched by no case takes the first step.
    return steps[0];
}

namespace {
bool sideBySide(const Split& split, qreal width, const QList<Measured>& panes)
{
    return panes.size() == 2 && width >= split.breakpoint;
}

// A small window can leave less than nothing for the main pane: it gets nothing.
qreal mainWidth(const Split& split, qreal width) { return std::max<qreal>(0, width - split.sideWidth - split.spacing); }

qreal stackedHeight(const QList<Measured>& children, qreal width, qreal spacing)
{
    qreal h = 0;
    for (const Measured& child : children)
        h += child.height(width);
    if (children.size() > 1)
        h += spacing * qreal(children.size() - 1);
    return h;
}

// Frames come back in the sequence of `order`, which need not be the caller's sequence of panes.
// The pointers are borrowed, so the measured children must outlive the call.
QList<QRectF> stackedPlace(const QRectF& bounds, const QList<const Measured*>& order, qreal spacing)
{
    QList<QRectF> frames;
    qreal y = bounds.top();
    for (const Measured* child : order) {
        const qreal h = child->height(bounds.width());
        frames << QRectF(bounds.left(), y, bounds.width(), h);
        y += h + spacing;
    }
    return frames;
}
} // namespace

QSizeF splitSize(const Split& split, std::optional<qreal> width, const QList<Measured>& panes)
{
    // With no width given, the breakpoint itself passes the side-by-side test, so two panes report
    // their side-by-side size.
    const qreal w = std::max<qreal>(0, width.value_or(split.breakpoint));
    if (sideBySide(split, w, panes))
        return {w, std::max(panes[0].height(mainWidth(split, w)), panes[1].height(split.sideWidth))};
    return {w, stackedHeight(panes, w, panes.size() == 2 ? split.spacing : 0)};
}

QList<QRectF> splitPlace(const Split& split, const QRectF& bounds, const QList<Measured>& panes)
{
    const qreal w = std::max<qreal>(0, bounds.width());
    if (sideBySide(split, w, panes)) {
        const qreal mw = mainWidth(split, w);
        // Both panes get the taller one's height, whatever height the bounds have.
        const qreal h = std::max(panes[0].height(mw), panes[1].height(split.sideWidth));
        const qreal sideX = split.sideLeading ? bounds.left() : bounds.right() - split.sideWidth;
        const qreal mainX = split.sideLeading ? bounds.left() + split.sideWidth + split.spacing : bounds.left();
        return {QRectF(mainX, bounds.top(), mw, h), QRectF(sideX, bounds.top(), split.sideWidth, h)};
    }
    if (panes.size() == 2) {
        const bool sideFirst = split.sideFirst;
        // Frames are computed from top to bottom, so with the side pane on top they come out side,
        // main. The swap below puts them back in the order of `panes`, by which callers match
        // frames to children.
        QList<QRectF> frames = stackedPlace(bounds, {&panes[sideFirst ? 1 : 0], &panes[sideFirst ? 0 : 1]}, split.spacing);
        if (sideFirst)
            std::swap(frames[0], frames[1]);
        return frames; // always main, side
    }
    QList<const Measured*> order;
    for (const Measured& pane : panes)
        order << &pane;
    return stackedPlace(bounds, order, 0);
}

namespace {
// The control's width beside the words, and the gap it takes (none for an empty control).
qreal wordsWidth(const Row& row, qreal width, const QSizeF& control)
{
    return std::max<qreal>(0, width - control.width() - (control.width() > 0 ? row.spacing : 0));
}

// Under the words, a control that wraps (a text) keeps to the row's width, at its height there.
QSizeF stackedControl(qreal width, const Measured& control)
{
    if (!control.heightFor || control.ideal.width() <= width)
        return control.ideal;
    return {width, control.height(width)};
}
} // namespace

bool rowSideBySide(const Row& row, qreal width, const QList<Measured>& children)
{
    if (children.size() != 2)
        return true;
    // With minWords 180, a control of 80 and spacing 12, a width of 300 leaves 208 for the words
    // and stays on one line; 260 leaves 168 and stacks. A control without width takes no room, so
    // it never forces stacking.
    const qreal cw = children[1].ideal.width();
    return cw <= 0 || row.minWords <= width - cw - row.spacing;
}

QSizeF rowSize(const Row& row, std::optional<qreal> width, const QList<Measured>& children)
{
    const qreal w = std::max<qreal>(0, width.value_or(kUnspecifiedWidth));
    if (children.size() != 2)
        return {w, children.isEmpty() ? 0 : children[0].height(w)};
    const QSizeF control = children[1].ideal;
    if (rowSideBySide(row, w, children))
        return {w, std::max(children[0].height(wordsWidth(row, w, control)), control.height())};
    // Once stacked, the words have the full width, so they are measured again at `w` and not at
    // the narrower width beside the control.
    return {w, children[0].height(w) + row.stackSpacing + stackedControl(w, children[1]).height()};
}

QList<QRectF> rowPlace(const Row& row, const QRectF& bounds, const QList<Measured>& children, bool hug)
{
    if (children.isEmpty())
        return {};
    const qreal w = std::max<qreal>(0, bounds.width());
    if (children.size() != 2)
        return {QRectF(bounds.topLeft(), QSizeF(w, children[0].height(w)))};
    const QSizeF control = children[1].ideal;
    if (rowSideBySide(row, w, children)) {
        const qreal ww = wordsWidth(row, w, control);
        const qreal wh = children[0].height(ww);
        // Words and control are each centred on the middle of the bounds, so the shorter one lines
        // up with the middle of the taller.
        const qreal mid = bounds.center().y();
        // In a row 300 wide with a control of 80 and spacing 12, the words get 208. If they need
        // only 120, hugging puts the control at 132; otherwise it stands at 220. The min keeps
        // wrapped words from pushing it past the edge.
        const qreal controlX = hug ? bounds.left() + std::min(ww, children[0].ideal.width()) + row.spacing
                                   : bounds.left() + w - control.width();
        return {QRectF(bounds.left(), mid - wh / 2, ww, wh),
                QRectF(controlX, mid - control.height() / 2, control.width(), control.height())};
    }
    const qreal wh = children[0].height(w);
    return {QRectF(bounds.left(), bounds.top(), w, wh),
            QRectF(QPointF(bounds.left(), bounds.top() + wh + row.stackSpacing), stackedControl(w, children[1]))};
}

QList<QSizeF> flowSizes(const QList<Measured>& items, qreal maxW)
{
    QList<QSizeF> sizes;
    for (const Measured& item : items)
        sizes << (item.ideal.width() <= maxW ? item.ideal : QSizeF(maxW, item.height(maxW)));
    return sizes;
}

QSizeF flowSize(qreal spacing, qreal rowSpacing, std::optional<qreal> width, const QList<QSizeF>& ideals)
{
    if (ideals.isEmpty())
        return {0, 0};
    const qreal limit = std::max<qreal>(0, width.value_or(kUnspecifiedWidth));
    qreal x = 0, rowHeight = 0, widest = 0, done = 0;
    for (const QSizeF& item : ideals) {
        // The first item of a row is never wrapped, or one wider than the limit would leave an
        // empty row above it. With limit 100 and spacing 10, widths 40, 50 and 30 break before the
        // third: 50 + 50 just fits, 110 + 30 does not. At heights of 20 and row spacing 6 the
        // result is 100 by 46.
        if (x > 0 && x + item.width() > limit) {
            done += rowHeight + rowSpacing;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, item.height());
        widest = std::max(widest, x + item.width());
        x += item.width() + spacing;
    }
    // An item too wide for the limit must not make the flow report more width than it was offered.
    return {std::min(widest, limit), done + rowHeight};
}

QList<QRectF> flowPlace(qreal spacing, qreal rowSpacing, const QRectF& bounds, const QList<QSizeF>& ideals)
{
    QList<QRectF> frames;
    QPointF cursor = bounds.topLeft();
    qreal rowHeight = 0;
    for (const QSizeF& item : ideals) {
        // The same wrapping test as in flowSize(), measured from the left edge of the bounds; both
        // need the same list of sizes to break at the same items.
        if (cursor.x() > bounds.left() && cursor.x() + item.width() > bounds.right()) {
            cursor = QPointF(bounds.left(), cursor.y() + rowHeight + rowSpacing);
            rowHeight = 0;
        }
        frames << QRectF(cursor, item);
        cursor.rx() += item.width() + spacing;
        rowHeight = std::max(rowHeight, item.height());
    }
    return frames;
}

} // namespace nv::NVLayoutMath
