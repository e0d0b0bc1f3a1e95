// House-ad pictures come from the network: only PNG, JPEG and WebP are
// decoded, and only within a pixel budget, so a crafted file cannot make us
// set aside a huge picture.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace nv::HouseAdPicture {

inline constexpr int kMaxMegabytes = 32; // QImageReader's allocation limit
inline constexpr int kMaxSide = 4096;

std::optional<QImage> decode(const QByteArray& bytes);
bool decodes(const QByteArray& bytes);

} // namespace nv::HouseAdPicture
