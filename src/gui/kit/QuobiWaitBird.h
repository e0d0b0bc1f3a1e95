// The waiting indicator's mascot: the flying picture in a square, rising
// and falling without end (a full cycle in 1.1 seconds), a little squashed
// at the top; at rest under reduced motion. It keeps room above its square
// for the rise. Decoration only.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QImage>
#include <QSequentialAnimationGroup>
#include <QWidget>

namespace nv {

class QuobiWaitBird : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr double kHalfCycleSeconds = 0.55;
    static constexpr qreal kRise = 0.12; // of the side
    static constexpr qreal kStretchX = 1.02, kStretchY = 0.98;

    explicit QuobiWaitBird(qreal side, QWidget* parent = nullptr);

    bool hasPicture() const { return !m_picture.isNull(); }
    bool moving() const { return m_cycle.state() == QAbstractAnimation::Running; }
    // How far up it is now, 0 (rest) to 1 (top).
    qreal lift() const { return m_lift; }

    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    void follow();
    qreal m_side;
    QImage m_picture;
    QSequentialAnimationGroup m_cycle;
    qreal m_lift = 0;
};

} // namespace nv
