/*
 * Draws its source as a pixmap through a scene transform, so the source can move, turn and fade
 * without a new layout.
 */
#include "gui/mascot/SceneMoveEffect.h"

#include "gui/mascot/SceneLayers.h"

#include <QPainter>

#include <algorithm>

namespace nv {

SceneMoveEffect::SceneMoveEffect(QPointF anchor, QObject* parent) : QGraphicsEffect(parent), m_anchor(anchor) {}

void SceneMoveEffect::setMove(const SceneTransform& move)
{
    if (move == m_move)
        return;
    m_move = move;
    update();
}

QRectF SceneMoveEffect::boundingRectFor(const QRectF& rect) const
{
    // The margin is the same for every move, so setMove() needs only update(). Drawing beyond
    // kReach falls outside the declared area.
    return rect.adjusted(-kReach, -kReach, kReach, kReach);
}

void SceneMoveEffect::draw(QPainter* painter)
{
    QPoint offset;
    // NoPad keeps that margin out of the pixmap, so the anchor is measured on the source's own
    // size.
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    QTransform move;
    SceneLayers::apply(move, m_move, m_anchor, source.deviceIndependentSize());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(offset);
    // Combining, not replacing, preserves the offset and the painter's earlier transform.
    painter->setTransform(move, true);
    painter->setOpacity(painter->opacity() * std::clamp(m_move.opacity, 0.0, 1.0));
    painter->drawPixmap(0, 0, source);
    painter->restore();
}

} // namespace nv
