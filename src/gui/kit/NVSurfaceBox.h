// The skin's standard surface box around content: `surface` with a 2-point
// `hairline` border inside its edge, at the corner radius the caller asks
// for (the installer's log box asks for 8).
#pragma once

#include <QWidget>

namespace nv {

class NVSurfaceBox : public QWidget {
    Q_OBJECT
public:
    explicit NVSurfaceBox(qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal m_radius;
};

} // namespace nv
