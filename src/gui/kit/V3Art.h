// A mascot picture by name at a width, its aspect kept; a clear square of
// that width when the picture store does not have it, so nothing jumps.
// Decoration only.
#pragma once

#include <QImage>
#include <QWidget>

namespace nv {

class V3Art : public QWidget {
    Q_OBJECT
public:
    V3Art(const QString& name, qreal width, QWidget* parent = nullptr);

    bool hasPicture() const { return !m_image.isNull(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_image;
    qreal m_width;
};

} // namespace nv
