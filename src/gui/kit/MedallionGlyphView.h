// The medallion artwork as a glyph of a given height, in the surrounding
// text colour. Always drawn from the same 66-pixel mask, whatever its height;
// empty without the artwork. Decorative: hidden from screen readers.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QWidget>

namespace nv {

class MedallionGlyphView : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr int kMaskPixels = 66;

    explicit MedallionGlyphView(qreal height, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal m_height;
};

} // namespace nv
