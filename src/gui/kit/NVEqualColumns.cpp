/*
 * Lays items out row by row in columns of equal width, switching to a smaller column count when
 * space is short. The size queries and setGeometry() share arrange(), which measures each row and
 * places its items only when asked, so the reported height and the real placement follow the same
 * rules. The column count is worked out afresh from the width on each pass, with no cached state.
 */
#include "gui/kit/NVEqualColumns.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nv {

NVEqualColumns::NVEqualColumns(int columns, qreal minWidth, qreal spacing, int narrowColumns, QWidget* parent)
    : QLayout(parent), m_columns(columns), m_minWidth(minWidth), m_spacing(spacing), m_narrowColumns(narrowColumns)
{
    setContentsMargins(0, 0, 0, 0);
}

NVEqualColumns::~NVEqualColumns()
{
    // The layout owns its items, and takeAt(0) shortens the list until it returns null. Deleting a
    // widget's item leaves the widget to its parent.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

int NVEqualColumns::columnCount(int columns, int narrowColumns, qreal minWidth, qreal width)
{
    return std::max(1, width >= minWidth ? columns : narrowColumns);
}

qreal NVEqualColumns::columnWidth(int count, qreal width, qreal spacing)
{
    count = std::max(1, count);
    // Three columns in 320 with spacing 10 get (320 - 20) / 3 = 100 each; a width smaller than the
    // gaps gives 0, not a negative.
    return std::max<qreal>(0, (width - (count - 1) * spacing) / count);
}

void NVEqualColumns::addItem(QLayoutItem* item)
{
    m_items << item;
    invalidate();
}

QLayoutItem* NVEqualColumns::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* NVEqualColumns::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

QSize NVEqualColumns::sizeHint() const
{
    // Wide enough for every column at its widest item's width, and for the columns to apply.
    qreal widest = 0;
    for (QLayoutItem* item : m_items)
        widest = std::max<qreal>(widest, item->sizeHint().width());
    const int n = std::max(1, m_columns);
    // The reverse of columnWidth(): three columns of 100 with gaps of 10 need 320, raised to the
    // minimum width if that is larger. Margins come on top, because the column choice looks at the
    // width inside them.
    const qreal w = std::max(m_minWidth, n * widest + (n - 1) * m_spacing);
    const QMargins m = contentsMargins();
    const int width = int(std::ceil(w)) + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize NVEqualColumns::minimumSize() const
{
    qreal narrowest = 0;
    // One column is enough for the minimum, so only the widest of the items' minimum widths
    // counts.
    for (QLayoutItem* item : m_items)
        narrowest = std::max<qreal>(narrowest, item->minimumSize().width());
    const QMargins m = contentsMargins();
    const int width = int(std::ceil(narrowest)) + m.left() + m.right();
    return {width, heightForWidth(width)};
}

int NVEqualColumns::heightForWidth(int width) const
{
    // A height of 0 will do, since arrange() reads only the width when it is not placing.
    return int(std::ceil(arrange(QRect(0, 0, width, 0), false)));
}

void NVEqualColumns::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int NVEqualColumns::columnsAt(qreal width) const
{
    const int n = columnCount(m_columns, m_narrowColumns, m_minWidth, width);
    const int narrow = std::max(1, m_narrowColumns);
    // Already at or below the narrow count, so there is no narrower form to fall back to.
    if (n <= narrow)
        return n;
    // Columns too narrow for an item would cut it: the narrow form instead.
    const qreal column = columnWidth(n, width, m_spacing);
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty() && item->minimumSize().width() > column)
            return narrow;
    return n;
}

qreal NVEqualColumns::arrange(const QRect& rect, bool place) const
{
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const int n = columnsAt(inner.width());
    const qreal column = columnWidth(n, inner.width(), m_spacing);
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    qreal y = 0;
    // Five items in two columns make rows of 2, 2 and 1; the last row keeps the same column width.
    for (qsizetype first = 0; first < m_items.size(); first += n) {
        const qsizetype last = std::min<qsizetype>(first + n, m_items.size());
        qreal rowHeight = 0;
        for (qsizetype i = first; i < last; ++i) {
            QLayoutItem* item = m_items.at(i);
            const qreal h = item->hasHeightForWidth() ? item->heightForWidth(int(column)) : item->sizeHint().height();
            rowHeight = std::max(rowHeight, h);
        }
        if (place) {
            for (qsizetype i = first; i < last; ++i) {
                const qreal x = (i - first) * (column + m_spacing);
                // Mirrored from the right edge: in 320 with columns of 100, the first item starts
                // at 220.
                const qreal left = rtl ? inner.width() - x - column : x;
                // Each item gets the full row height, so neighbours end level.
                m_items.at(i)->setGeometry(QRectF(inner.left() + left, inner.top() + y, column, rowHeight).toRect());
            }
        }
        y += rowHeight + m_spacing;
    }
    // Takes off the gap added after the last row; an empty layout added none and would otherwise
    // go negative.
    if (!m_items.isEmpty())
        y -= m_spacing;
    const QMargins m = contentsMargins();
    return y + m.top() + m.bottom();
}

} // namespace nv
