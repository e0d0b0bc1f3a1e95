// The mascot picture cache of the animated scenes: each picture kept at the
// sizes it is drawn at (never decoded and kept at full size), its
// height-to-width ratio for layout, and the warm-up that finds a new scene's
// pictures before its first frame. The pictures come from the picture store,
// by the same two roads (a manifest name, or "MoodsV3/" and a mood picture's
// file name). GUI thread only.
//
// A picture drawn at a changing size (a squash, a pop) would make a new copy
// every frame; sizes are kept in steps of about a fifth from the picture's
// own size down, and the nearest step above is drawn scaled to the frame.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::ScenePictures {

// Whether the picture can be found and its size read; a failure is looked for again next time.
bool has(const QString& name);
// Height over width; 1 when unknown.
double aspect(const QString& name);
// Reads the pictures' sizes, so the first frame only decodes.
void warm(const QStringList& names);
// The picture at the first kept step not smaller than `pixels`, scaled once
// and kept; draw it into the frame (it may be up to a fifth larger).
std::optional<QPixmap> pixmap(const QString& name, QSize pixels);
// Starts making the copy pixmap(name, pixels) would make on a worker, so a
// first frame need not decode it; the next pixmap() of that copy takes it,
// waiting for it if it is still on its way, or making it itself if the
// worker has not begun. One at a time: a later prefetch drops an earlier
// one not yet taken.
void prefetch(const QString& name, QSize pixels);
// The same, as an image to work on.
std::optional<QImage> image(const QString& name, QSize pixels);
// Drops every kept copy of the picture (one a view has drawn into a copy of
// its own); the next draw makes one again.
void release(const QString& name);
// The kept step for `pixels` of a picture of `full` size (exposed for tests).
QSize step(QSize full, QSize pixels);
// The same picture without colour, its transparency kept.
QImage greyed(const QImage& picture);

// How many pictures were read from disk so far (sizes and decodes), for tests.
int loads();
// The bytes of every copy kept, and whether any copy of `name` is, for tests.
qint64 keptBytes();
bool kept(const QString& name);
void resetForTests();

} // namespace nv::ScenePictures
