// Drawing a stage's live particles and single scene pictures with any
// painter: the Today scene, the story moment and the pages' toys share it.
#pragma once

#include "gui/mascot/SceneStage.h"

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace nv::SceneParticles {

// The picture at the painter's pixel density; nothing when it is missing.
void drawPicture(QPainter& p, const QString& name, const QRectF& frame);
// The pixels drawPicture asks the picture cache for: `frame` at `scale`
// device pixels to a unit, at least one and at most 2048 on each side.
QSize drawnPixels(const QSizeF& frame, double scale);
// The picture filling `frame` at its own proportions, centred and cut to the
// frame; `zoom` enlarges it about the centre (a slow drift), 1 by default.
void drawCover(QPainter& p, const QString& name, const QRectF& frame, double zoom = 1);
// Every live particle of `stage` at its clock, in points scaled by `k`.
void paint(QPainter& p, const SceneStage& stage, double k = 1);

} // namespace nv::SceneParticles
