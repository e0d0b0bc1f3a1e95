// A main pane and a side pane of fixed width side by side from a breakpoint
// up, stacked full width below it (the first item added is the main pane).
#pragma once

#include "gui/kit/NVMeasuredLayout.h"

namespace nv {

class NVSplitLayout : public NVMeasuredLayout {
    Q_OBJECT
public:
    explicit NVSplitLayout(const NVLayoutMath::Split& split, QWidget* parent = nullptr);
    const NVLayoutMath::Split& split() const { return m_split; }

protected:
    QSizeF innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const override;
    QList<QRectF> innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const override;

private:
    NVLayoutMath::Split m_split;
};

} // namespace nv
