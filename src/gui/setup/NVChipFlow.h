// The first run's answer chips in wrapping rows: the kit's flow, except that
// with no width offered it lays the chips out within 800 points, the widest
// column a first-run step has, so a row of chips is measured as it shows.
#pragma once

#include "gui/kit/NVFlowLayout.h"

namespace nv {

class NVChipFlow : public NVFlowLayout {
    Q_OBJECT
public:
    static constexpr qreal kOpenWidth = 800;

    NVChipFlow(qreal spacing, qreal rowSpacing, QWidget* parent = nullptr);

protected:
    QSizeF innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const override;
};

} // namespace nv
