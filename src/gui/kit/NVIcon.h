// The product's one icon: a line figure of its own or a registry symbol, in
// the colour it is given, scaling with the user's text size unless told not
// to (icons stop growing at twice their size). Icons never speak: the
// control or row around them carries the words.
#pragma once

#include "gui/design/Color.h"
#include "core/kit/NVIconKind.h"

#include <QPainterPath>
#include <QWidget>

#include <optional>

namespace nv {

// The line figures on their 24-unit grid, fitted square at the rectangle's
// top-left corner; symbol kinds give an empty path.
namespace NVLineIconShape {
QPainterPath path(NVIconKind kind, const QRectF& rect);
qreal lineWidth(qreal side);
} // namespace NVLineIconShape

class NVIcon : public QWidget {
    Q_OBJECT
public:
    NVIcon(NVIconKind kind, qreal size, bool filled = false, bool scalesWithText = true, QWidget* parent = nullptr);

    // Without a colour of its own the icon takes the palette's text colour.
    void setColor(std::optional<Color> color);

    // The side it is drawn at for a text-size factor.
    static qreal side(qreal size, double textFactor, bool scalesWithText);
    static void paint(QPainter& painter, NVIconKind kind, const QRectF& rect, const QColor& color,
                      bool filled = false);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    NVIconKind m_kind;
    qreal m_size;
    bool m_filled;
    bool m_scalesWithText;
    std::optional<Color> m_color;
};

} // namespace nv
