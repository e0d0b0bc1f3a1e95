// Cuts a widget and its children to a rounded rectangle with smooth,
// antialiased corners. A widget mask or a clip path cuts by whole pixels
// and leaves stair steps; this draws the widget as usual and keeps only the
// part inside the shape, edge pixels partly.
#pragma once

#include <QGraphicsEffect>

namespace nv {

class NVRoundedClip : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit NVRoundedClip(qreal radius, QObject* parent = nullptr);

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_radius;
};

} // namespace nv
