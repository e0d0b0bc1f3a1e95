// The skin's standard surface box around content: `surface` with a 2-point
// `hairline` border inside its edge, at the corner radius the caller asks
// for (the installer's log box asks for 8); or a face of one fixed colour
// without a border (the spend notice's badge, rows panel and dividers). A
// popover's box can point at what it belongs to with an arrow out of the
// middle of its bottom edge.
#pragma once

#include "gui/design/Color.h"

#include <QWidget>

#include <optional>

namespace nv {

class NVSurfaceBox : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kArrowHeight = 8;

    explicit NVSurfaceBox(qreal radius, QWidget* parent = nullptr);
    // The box leaves `kArrowHeight` below it for the arrow.
    void setArrowBelow(bool arrow);
    bool arrowBelow() const { return m_arrow; }
    // A radius of half the height or more gives a capsule.
    NVSurfaceBox(Color fill, qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal m_radius;
    bool m_arrow = false;
    std::optional<Color> m_fill;
};

} // namespace nv
