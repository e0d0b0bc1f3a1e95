// Makes a widget swell briefly (to 103 %) each time a count goes up, the
// way a refused press is answered; nothing moves while motion is reduced.
#pragma once

#include <QGraphicsEffect>
#include <QPointer>

class QVariantAnimation;

namespace nv {

class NVNudge : public QGraphicsEffect {
    Q_OBJECT
public:
    static constexpr qreal kScale = 1.03;
    static constexpr int kUpMs = 150, kHoldMs = 180, kDownMs = 200;

    explicit NVNudge(QWidget* target);

    void setCount(int count);
    qreal scale() const { return m_scale; }

protected:
    void draw(QPainter* painter) override;

private:
    void animateTo(qreal to, int ms, QEasingCurve curve);
    QPointer<QWidget> m_target;
    int m_count = 0;
    qreal m_scale = 1.0;
    QVariantAnimation* m_animation = nullptr;
};

} // namespace nv
