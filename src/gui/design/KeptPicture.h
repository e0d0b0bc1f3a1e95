// A scaled copy of a picture kept on disk between starts, held as the very
// pixels the window draws (premultiplied ARGB, four bytes a pixel, after a
// short header). Reading one back is a copy: as compressed files, the copies
// of the first window's pictures cost a decode of each on every start.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace nv::KeptPicture {

// The largest side kept; larger pictures are drawn from their own file.
inline constexpr int kMaxSide = 2048;

// How many bytes the file of a copy at `pixels` holds (0 outside the sizes kept).
qint64 bytesFor(const QSize& pixels);

// The file's bytes for `picture`; empty for an empty picture or one outside the sizes kept.
QByteArray encode(const QImage& picture);

// The copy in `bytes` when they are a kept picture of exactly `pixels`;
// nothing for anything else. A colour brighter than its pixel's alpha, which
// no drawing makes, is brought down to it.
std::optional<QImage> decode(const QByteArray& bytes, const QSize& pixels);

} // namespace nv::KeptPicture
