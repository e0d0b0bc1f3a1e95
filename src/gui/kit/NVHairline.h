// A rule between rows: 1.5 points thick in the palette's hairline colour,
// hidden from assistive technologies.
#pragma once

#include <QWidget>

namespace nv {

class NVHairline : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kThickness = 1.5;
    explicit NVHairline(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation m_orientation;
};

} // namespace nv
