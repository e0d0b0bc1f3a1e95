// A responsive grid of one, two or three columns (by the width offered) in
// which a child may ask to be wide or to take a whole row; the cells of
// every row share its whole width by their weights.
#pragma once

#include "gui/kit/NVRowsLayout.h"

namespace nv {

enum class NVGridSpan { one, wide, full };

// Marks what a child of an NVGridLayout asks for; children without it are `one`.
void nvGridSpan(QWidget* child, NVGridSpan span);
NVGridSpan gridSpanOf(const QWidget* child);

class NVGridLayout : public NVRowsLayout {
    Q_OBJECT
public:
    static constexpr qreal kOpenWidth = 900;

    NVGridLayout(qreal threeColumns, qreal twoColumns, qreal spacing, qreal rowSpacing, QWidget* parent = nullptr);

    static int columnsFor(qreal width, qreal threeColumns, qreal twoColumns);
    static qreal weight(NVGridSpan span, int columns);
    // Children's positions by row for spans in a column count.
    static QList<QList<int>> rowsOf(const QList<NVGridSpan>& spans, int columns);
    // The widths of a row's cells by weight in a width, after the gaps.
    static QList<qreal> cellWidths(const QList<qreal>& weights, qreal width, qreal spacing);

    QList<Row> arrange(qreal width) const override;

protected:
    qreal openWidth() const override { return kOpenWidth; }
    qreal rowGap() const override { return m_rowSpacing; }

private:
    qreal m_three, m_two, m_spacing, m_rowSpacing;
};

} // namespace nv
