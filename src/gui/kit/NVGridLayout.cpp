/*
 * Turns a width into rows of cells in three steps: the width picks one to three columns, the
 * children's spans are packed into rows in child order, and each row's width is shared out by
 * weight. A span is kept as a dynamic property on the child, so arrange() reads the marks afresh
 * on every pass. The cells it returns name children by their index in the layout.
 */
#include "gui/kit/NVGridLayout.h"

#include <QWidget>

#include <algorithm>

namespace nv {

namespace {
const char* const kSpan = "nvGridSpan";
}

void nvGridSpan(QWidget* child, NVGridSpan span)
{
    child->setProperty(kSpan, int(span));
    // A dynamic property tells the layout nothing, so the cached arrangement has to be dropped by
    // hand.
    if (QWidget* parent = child->parentWidget(); parent && parent->layout())
        parent->layout()->invalidate();
}

// A null child counts as `one` too, which arrange() relies on for layout items that hold no
// widget.
NVGridSpan gridSpanOf(const QWidget* child)
{
    const QVariant v = child ? child->property(kSpan) : QVariant();
    return v.isValid() ? NVGridSpan(v.toInt()) : NVGridSpan::one;
}

NVGridLayout::NVGridLayout(qreal threeColumns, qreal twoColumns, qreal spacing, qreal rowSpacing, QWidget* parent)
    : NVRowsLayout(parent), m_three(threeColumns), m_two(twoColumns), m_spacing(spacing), m_rowSpacing(rowSpacing)
{
}

int NVGridLayout::columnsFor(qreal width, qreal threeColumns, qreal twoColumns)
{
    return width >= threeColumns ? 3 : width >= twoColumns ? 2 : 1;
}

qreal NVGridLayout::weight(NVGridSpan span, int columns)
{
    switch (span) {
    case NVGridSpan::one: return 1;
    case NVGridSpan::wide: return columns == 3 ? 1.75 : columns;
    case NVGridSpan::full: return columns;
    }
    return 1;
}

QList<QList<int>> NVGridLayout::rowsOf(const QList<NVGridSpan>& spans, int columns)
{
    // Three columns leave room for a wide child beside two single ones.
    const qreal room = columns == 3 ? 3.751 : columns + 0.001;
    QList<QList<int>> rows;
    QList<int> row;
    qreal sum = 0;
    for (int i = 0; i < spans.size(); ++i) {
        const qreal w = weight(spans[i], columns);
        // With three columns, wide + one + one is 1.75 + 1 + 1 = 3.75 and fits in 3.751, while a
        // fourth single child (4) starts a new row. The extra 0.001 absorbs rounding. A row is
        // never closed empty, so an oversized child still gets one.
        if (!row.isEmpty() && sum + w > room) {
            rows << row;
            row.clear();
            sum = 0;
        }
        row << i;
        sum += w;
    }
    if (!row.isEmpty())
        rows << row;
    return rows;
}

QList<qreal> NVGridLayout::cellWidths(const QList<qreal>& weights, qreal width, qreal spacing)
{
    const qreal available = std::max<qreal>(0, width - spacing * qreal(weights.size() - 1));
    qreal total = 0;
    for (qreal w : weights)
        total += w;
    total = std::max(total, 0.0001);
    QList<qreal> widths;
    // Weights 1.75, 1 and 1 in 900 with gaps of 16 share 868: about 405, 231 and 231. A lone child
    // gets the whole width whatever its weight.
    for (qreal w : weights)
        widths << w * available / total;
    return widths;
}

QList<NVRowsLayout::Row> NVGridLayout::arrange(qreal width) const
{
    const int columns = columnsFor(width, m_three, m_two);
    QList<NVGridSpan> spans;
    for (int i = 0; i < count(); ++i)
        spans << gridSpanOf(itemAt(i)->widget());
    QList<Row> rows;
    for (const QList<int>& indexes : rowsOf(spans, columns)) {
        QList<qreal> weights;
        for (int i : indexes)
            weights << weight(spans[i], columns);
        const QList<qreal> widths = cellWidths(weights, width, m_spacing);
        Row row;
        qreal x = 0;
        for (qsizetype k = 0; k < indexes.size(); ++k) {
            row << Cell{indexes[k], x, widths[k]};
            x += widths[k] + m_spacing;
        }
        rows << row;
    }
    return rows;
}

} // namespace nv
