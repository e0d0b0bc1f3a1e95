// Drawing pieces of the mascot scenes that hold no state: a scene transform
// on a painter, where the speech bubble goes beside its tip, the ambient
// motes computed from the clock alone, and the glow's breathing.
#pragma once

#include "core/scene/SceneReactions.h"
#include "core/scene/SceneVocabulary.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <utility>

class QPainter;
class QPainterPath;

namespace nv::SceneLayers {

// Scale about `anchor` (a unit point of `size`), the turn about the centre,
// the rotation about `anchor`, then the offset; the opacity is the caller's.
void apply(QTransform& t, const SceneTransform& s, QPointF anchor, QSizeF size);

// The bubble of `size` beside its tip (to the right for a side of 1 or more),
// kept inside `bounds`; a bubble larger than the bounds sticks out right and below.
QRectF bubbleRect(QPointF tip, int side, QSizeF size, const QRectF& bounds);

// Seconds on the clock every frame shares (since 1 January 2001).
double sharedSeconds();
void paintAmbient(QPainter& p, AmbientKind kind, QSizeF size, double t);

// The glow's opacity: still at 0.8, or swinging between 0.55 and 1 every 1.3 s each way.
double glowOpacity(bool on, double t);

// The story's night card: a gradient from deep to brighter violet across `rect`, the same in every appearance.
void paintNight(QPainter& p, const QPainterPath& shape, const QRectF& rect);

} // namespace nv::SceneLayers
