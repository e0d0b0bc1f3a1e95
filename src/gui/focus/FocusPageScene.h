// The strip at the top of the focus page: the mascot asleep on its branch at
// night, 110 points tall across the offered width, cut to rounded corners.
// Fireflies drift over it and the mascot breathes in its sleep while the
// window is looked at; with reduced motion (the system's or forced) the
// picture and a still mascot stay, without fireflies. Decoration only.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace nv {

class NVMotionReader;

class FocusPageScene : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 110, kRadius = 22, kMascotWidth = 96, kMascotDrop = 12;
    static constexpr int kLifeMs = 33; // at most 30 frames a second
    static const QString kBackground;
    static const QString kMascot;

    explicit FocusPageScene(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the mascot stands in a strip of this size.
    static QRectF mascotRect(const QSizeF& strip, const QSizeF& picture);
    // Whether the fireflies and the sleeping motion run now.
    bool moving() const { return m_life.isActive(); }
    bool motionReduced() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void follow();

    QImage m_background;
    QImage m_mascot;
    QTimer m_life;
    NVMotionReader* m_motion = nullptr;
    double m_since = 0;
};

} // namespace nv
