/*
 * Measures and places children in rows. A subclass's arrange() turns a width into rows of cells,
 * and rowHeights() measures the children at their cells' widths. Both the reported height and
 * setGeometry() go through these two, so they agree for the same width. The layout owns its items
 * until takeAt() hands one out.
 */
#include "gui/kit/NVRowsLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nv {

NVRowsLayout::NVRowsLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

NVRowsLayout::~NVRowsLayout()
{
    // takeAt() gives up ownership, so each item is deleted here.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void NVRowsLayout::addItem(QLayoutItem* item)
{
    m_items << item;
    invalidate();
}

QLayoutItem* NVRowsLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* NVRowsLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

QList<qreal> NVRowsLayout::rowHeights(const QList<Row>& rows) const
{
    QList<qreal> heights;
    for (const Row& row : rows) {
        qreal tallest = 0;
        for (const Cell& cell : row) {
            // An index past the end gives null, and an empty item, such as a hidden widget's, adds
            // no height.
            QLayoutItem* item = m_items.value(cell.index);
            if (!item || item->isEmpty())
                continue;
            // Rounding both edges in setGeometry() never makes a cell narrower than this floor, so
            // text gets at least the width it was measured at.
            const int w = int(std::floor(cell.width));
            const qreal h = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
            tallest = std::max(tallest, h);
        }
        heights << tallest;
    }
    // Rows of 20, 34 and 28 all become 34.
    if (uniformHeights() && !heights.isEmpty())
        std::fill(heights.begin(), heights.end(), *std::max_element(heights.cbegin(), heights.cend()));
    return heights;
}

qreal NVRowsLayout::contentHeight(qreal width) const
{
    const QList<qreal> heights = rowHeights(arrange(width));
    qreal total = 0;
    for (qreal h : heights)
        total += h;
    // Gaps lie only between rows: three rows of 20 with a gap of 8 make 76.
    return heights.isEmpty() ? 0 : total + rowGap() * qreal(heights.size() - 1);
}

int NVRowsLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return int(std::ceil(contentHeight(std::max(0, width - m.left() - m.right())))) + m.top() + m.bottom();
}

QSize NVRowsLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    const qreal w = openWidth();
    return {int(std::ceil(w)) + m.left() + m.right(), int(std::ceil(contentHeight(w))) + m.top() + m.bottom()};
}

QSize NVRowsLayout::minimumSize() const
{
    // Children's own minimums are not counted.
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

void NVRowsLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const QList<Row> rows = arrange(inner.width());
    const QList<qreal> heights = rowHeights(rows);
    qreal y = inner.top();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (const Cell& cell : rows[r]) {
            if (QLayoutItem* item = m_items.value(cell.index)) {
                const qreal x = inner.left() + cell.x;
                // Edges are rounded, not sizes, so neighbours meet without a seam: a cell at 10.4
                // that is 20.3 wide runs from 10 to 31, and one starting at 30.7 begins at 31.
                item->setGeometry(QRect(QPoint(int(std::round(x)), int(std::round(y))),
                                        QSize(int(std::round(x + cell.width) - std::round(x)),
                                              int(std::round(y + heights[r]) - std::round(y)))));
            }
        }
        y += heights[r] + rowGap();
    }
}

} // namespace nv
