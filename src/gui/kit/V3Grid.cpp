/*
 * Sorts a layout's children into rows of equal cells, with full-row children on their own. A
 * child's span lives in a dynamic property on the widget; arrange() collects the spans, rowsOf()
 * groups the item positions and cellWidth() gives the width shared by the cells.
 */
#include "gui/kit/V3Grid.h"

#include <QWidget>

#include <algorithm>
#include <limits>
#include <utility>

namespace nv {

namespace {
const char* const kV3GridSpan = "v3GridSpan";

qint64 spanOf(const QWidget* child)
{
    const QVariant v = child ? child->property(kV3GridSpan) : QVariant();
    return v.isValid() ? v.toLongLong() : 1;
}
} // namespace

void v3GridFullRow(QWidget* child, bool fullRow)
{
    // The largest number counts as a full row for whatever column count the grid has. Setting a
    // property does not make a layout recompute, hence the invalidate below.
    child->setProperty(kV3GridSpan, fullRow ? std::numeric_limits<qint64>::max() : qint64(1));
    if (QWidget* parent = child->parentWidget(); parent && parent->layout())
        parent->layout()->invalidate();
}

V3Grid::V3Grid(int columns, qreal spacing, bool uniformHeight, QWidget* parent)
    : NVRowsLayout(parent), m_columns(columns), m_spacing(spacing), m_uniform(uniformHeight)
{
}

// Order is kept and gaps are not filled: with 2 columns, spans 1, 1, 1, max, 1 give rows {0,1},
// {2}, {3}, {4}. A span above 1 but below the column count still takes one cell.
QList<QList<int>> V3Grid::rowsOf(const QList<qint64>& spans, int columns)
{
    const int c = std::max(1, columns);
    QList<QList<int>> rows;
    QList<int> row;
    for (int i = 0; i < spans.size(); ++i) {
        if (spans[i] >= c) {
            if (!row.isEmpty())
                rows << std::exchange(row, {});
            rows << QList<int>{i};
            continue;
        }
        row << i;
        if (row.size() == c)
            rows << std::exchange(row, {});
    }
    if (!row.isEmpty())
        rows << row;
    return rows;
}

qreal V3Grid::cellWidth(qreal width, int columns, qreal spacing)
{
    const int c = std::max(1, columns);
    // Width 320, 3 columns, spacing 10: (320 - 20) / 3 = 100.
    return std::max<qreal>(0, (width - spacing * qreal(c - 1)) / c);
}

QList<NVRowsLayout::Row> V3Grid::arrange(qreal width) const
{
    QList<qint64> spans;
    for (int i = 0; i < count(); ++i)
        spans << spanOf(itemAt(i)->widget());
    const int c = std::max(1, m_columns);
    const qreal cell = cellWidth(width, c, m_spacing);
    QList<Row> rows;
    for (const QList<int>& indexes : rowsOf(spans, c)) {
        Row row;
        qreal x = 0;
        for (int i : indexes) {
            const qreal w = spans[i] >= c ? width : cell;
            row << Cell{i, x, w};
            x += w + m_spacing;
        }
        rows << row;
    }
    return rows;
}

} // namespace nv
