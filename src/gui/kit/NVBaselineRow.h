// A row of kit texts that stand on one first baseline: a figure and the words
// after it ("11 days free"). A box layout's baseline alignment centres its
// items instead, so a large figure beside smaller words reads as a
// superscript. Texts without stretch keep their natural width; those with
// stretch share the rest and may wrap below their first line.
#pragma once

#include "gui/kit/NVMeasuredLayout.h"

#include <QHash>

namespace nv {

class NVRunsText;

class NVBaselineRow : public NVMeasuredLayout {
    Q_OBJECT
public:
    explicit NVBaselineRow(int spacing = 6, QWidget* parent = nullptr);

    void addText(NVRunsText* text, int stretch = 0);

protected:
    QSizeF innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const override;
    QList<QRectF> innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const override;
    qreal innerMinimumWidth(const QList<NVLayoutMath::Measured>& items) const override;

private:
    struct Shown {
        qreal baseline = 0; // the first baseline below the item's top
        int stretch = 0;
    };
    // The visible items in the order the measured ones come.
    QList<Shown> shown() const;
    // Each item's frame in a row `width` wide whose top is 0.
    QList<QRectF> frames(qreal width, const QList<NVLayoutMath::Measured>& items) const;
    qreal naturalWidth(const QList<NVLayoutMath::Measured>& items) const;

    QHash<const QWidget*, int> m_stretch;
};

} // namespace nv
