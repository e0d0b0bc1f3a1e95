// A setup category's glyph in its hue on a small rounded tile of its chip
// colour. Only a picture: the row or button that shows it carries the label.
#pragma once

#include "gui/design/NVCategoryStyle.h"

#include <QWidget>

namespace nv {

class NVSetupGlyph;

class NVCategoryChip : public QWidget {
    Q_OBJECT
public:
    NVCategoryChip(NVCategoryStyle style, qreal size = NV::Setup::chipSize, qreal radius = NV::Setup::chipRadius,
                   qreal iconSize = NV::Setup::iconSize, QWidget* parent = nullptr);

    const NVCategoryStyle& style() const { return m_style; }
    NVSetupGlyph* glyph() const { return m_glyph; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    NVCategoryStyle m_style;
    qreal m_radius;
    NVSetupGlyph* m_glyph;
};

} // namespace nv
