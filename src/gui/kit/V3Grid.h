// The column grid of the third-generation screens: up to `columns` children
// a row, each in an equal cell, and a full-row child in a row of its own.
#pragma once

#include "gui/kit/NVRowsLayout.h"

namespace nv {

// Gives a child of a V3Grid a row of its own (true) or one cell (false).
void v3GridFullRow(QWidget* child, bool fullRow);

class V3Grid : public NVRowsLayout {
    Q_OBJECT
public:
    static constexpr qreal kOpenWidth = 520;

    V3Grid(int columns, qreal spacing, bool uniformHeight, QWidget* parent = nullptr);

    // Children's positions by row, for their spans (a span of `columns` or more is a full row).
    static QList<QList<int>> rowsOf(const QList<qint64>& spans, int columns);
    // The cell width for a width: never below zero.
    static qreal cellWidth(qreal width, int columns, qreal spacing);

    QList<Row> arrange(qreal width) const override;

protected:
    qreal openWidth() const override { return kOpenWidth; }
    qreal rowGap() const override { return m_spacing; }
    bool uniformHeights() const override { return m_uniform; }

private:
    int m_columns;
    qreal m_spacing;
    bool m_uniform;
};

} // namespace nv
