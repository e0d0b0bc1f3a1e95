// The full-width rule of fact lists: in the product's look a solid
// 1.5-point line in the palette's hairline colour, half the line width
// below the top of its 1.5-point frame. The colour and dash pattern are
// carried for callers but not drawn. Decoration only.
#pragma once

#include "gui/design/Color.h"

#include <QList>
#include <QWidget>

namespace nv {

class NVDottedRule : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kFrame = 1.5;
    static constexpr qreal kStroke = 1.5;

    NVDottedRule(Color color, QList<qreal> dash, qreal lineWidth, QWidget* parent = nullptr);

    // Where the line runs, measured from the top of the frame.
    qreal lineY() const { return m_lineWidth / 2; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Color m_color;
    QList<qreal> m_dash;
    qreal m_lineWidth;
};

} // namespace nv
