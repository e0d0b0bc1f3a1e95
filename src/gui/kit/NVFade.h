// Opacity transitions for a view that changes in place: fading in as it is
// shown, and a cross-fade from a still picture of what it showed before.
// A zero-length animation (motion reduced) changes nothing: the view
// simply stands as it now is.
#pragma once

#include "gui/design/Animation.h"

#include <QPixmap>

class QWidget;

namespace nv::NVFade {

// Shows the widget and fades it in from transparent.
void in(QWidget* widget, const Animation& animation);
// Fades the widget out, then hides it.
void out(QWidget* widget, const Animation& animation);
// `before` (grabbed from the widget before it changed) fades out over the
// widget while the widget fades in.
void cross(QWidget* widget, const QPixmap& before, const Animation& animation);
// A still picture of what the widget draws, on a clear ground, for cross().
QPixmap still(QWidget* widget);
// The widget's opacity now: 1 when no fade runs.
qreal opacity(const QWidget* widget);

} // namespace nv::NVFade
