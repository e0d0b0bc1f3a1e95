/*
 * Tests the format and the dimensions before any pixels are decoded; a refusal at any step gives
 * nothing.
 */
#include "gui/growth/HouseAdPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace nv::HouseAdPicture {

std::optional<QImage> decode(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kMaxMegabytes);
    const QByteArray format = reader.format().toLower();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "webp")
        return std::nullopt;
    const QSize size = reader.size();
    // A side of 4096 passes, 4097 does not. Two full sides at four bytes a pixel would need 64 MB,
    // so the allocation limit set above still applies within these bounds.
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

// Runs the full decode and discards the picture, so it costs as much as decode().
bool decodes(const QByteArray& bytes)
{
    return decode(bytes).has_value();
}

} // namespace nv::HouseAdPicture
