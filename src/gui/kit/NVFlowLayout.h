// Items at their ideal sizes, left to right, starting a new row whenever
// the next would cross the right edge, like words in a paragraph. An item
// wider than the row is laid at the row's width (its text wraps or is
// shortened), so the flow never reports more than the width it is given.
#pragma once

#include "gui/kit/NVMeasuredLayout.h"

namespace nv {

class NVFlowLayout : public NVMeasuredLayout {
    Q_OBJECT
public:
    NVFlowLayout(qreal spacing, qreal rowSpacing, QWidget* parent = nullptr);

protected:
    QSizeF innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const override;
    QList<QRectF> innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const override;
    qreal innerMinimumWidth(const QList<NVLayoutMath::Measured>& items) const override;

private:
    qreal m_spacing;
    qreal m_rowSpacing;
};

} // namespace nv
