// Draws a widget, children and all, moved by a scene transform about a unit
// point of its rectangle: how a whole card shakes or dips in opacity while
// its layout keeps it where it is.
#pragma once

#include "core/scene/SceneReactions.h"

#include <QGraphicsEffect>

namespace nv {

class SceneMoveEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    // How far a move may reach past the widget's edges.
    static constexpr qreal kReach = 24;

    SceneMoveEffect(QPointF anchor, QObject* parent = nullptr);

    void setMove(const SceneTransform& move);
    const SceneTransform& move() const { return m_move; }

protected:
    QRectF boundingRectFor(const QRectF& rect) const override;
    void draw(QPainter* painter) override;

private:
    QPointF m_anchor;
    SceneTransform m_move;
};

} // namespace nv
