// The mascot picture cache of the animated scenes: every picture loaded once
// and kept for the run, its height-to-width ratio for layout, and the
// warm-up that decodes a new scene's pictures before its first frame. The
// pictures come from the picture store, by the same two roads (a manifest
// name, or "MoodsV3/" and a mood picture's file name). GUI thread only.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::ScenePictures {

// Nothing when it cannot be found or read; a failure is looked for again next time.
const QImage* image(const QString& name);
// Height over width; 1 when unknown.
double aspect(const QString& name);
void warm(const QStringList& names);
// The picture at a device size, scaled once and kept; for drawing every frame.
std::optional<QPixmap> pixmap(const QString& name, QSize pixels);
// The same picture without colour, its transparency kept.
QImage greyed(const QImage& picture);

// How many pictures were read from disk so far, for tests.
int loads();
void resetForTests();

} // namespace nv::ScenePictures
