/*
 * Leaves the arithmetic of the row to NVLayoutMath and decides which numbers it gets. Measuring,
 * placing and sideBySide() all take their row from rowFor(), so they agree on when the control
 * stacks.
 */
#include "gui/kit/NVRowLayout.h"

#include <QWidget>

#include <algorithm>

namespace nv {

NVRowLayout::NVRowLayout(const NVLayoutMath::Row& row, QWidget* parent)
    : NVMeasuredLayout(parent), m_row(row)
{
}

void NVRowLayout::setMinWords(qreal minWords)
{
    if (m_row.minWords == minWords)
        return;
    m_row.minWords = minWords;
    invalidate();
    // The row may now stack: the layouts above ask its height again.
    if (QWidget* owner = parentWidget())
        owner->updateGeometry();
}

bool NVRowLayout::sideBySide() const
{
    // Reads the geometry last set, so the answer belongs to the latest layout pass.
    const QRectF inner = QRectF(geometry()).marginsRemoved(QMarginsF(contentsMargins()));
    const QList<NVLayoutMath::Measured> items = measured();
    return NVLayoutMath::rowSideBySide(rowFor(items), inner.width(), items);
}

NVLayoutMath::Row NVRowLayout::rowFor(const QList<NVLayoutMath::Measured>& items) const
{
    NVLayoutMath::Row row = m_row;
    // With a least width of 200, words 260 wide raise it to 260, while words 120 wide leave it at
    // 200.
    if (m_wordsWhole && !items.isEmpty())
        row.minWords = std::max(row.minWords, items.first().ideal.width());
    return row;
}

QSizeF NVRowLayout::innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const
{
    return NVLayoutMath::rowSize(rowFor(items), width, items);
}

QList<QRectF> NVRowLayout::innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const
{
    const NVLayoutMath::Row row = rowFor(items);
    QList<QRectF> frames = NVLayoutMath::rowPlace(row, bounds, items, m_hug);
    // Beside the words the control keeps its place; only a stacked one moves.
    if (m_shift != 0 && frames.size() == 2 && !NVLayoutMath::rowSideBySide(row, bounds.width(), items))
        frames[1].translate(-m_shift, 0);
    return frames;
}

} // namespace nv
