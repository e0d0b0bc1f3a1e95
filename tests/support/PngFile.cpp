/*
 * Encodes a picture in memory with libpng's simplified API, converting it first to a pixel layout
 * libpng reads directly.
 */
#include "support/PngFile.h"

#include <png.h>

namespace nv::PngFile {

std::optional<QByteArray> encode(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(rows.width());
    png.height = png_uint_32(rows.height());
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // QImage pads rows to four bytes, so an RGB row three pixels wide holds 9 bytes but steps by
    // 12.
    const png_int_32 stride = png_int_32(rows.bytesPerLine());
    // First the size, then the bytes.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rows.constBits(), stride, nullptr) || size == 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rows.constBits(), stride, nullptr))
        return std::nullopt;
    // The second call leaves in size the count of bytes written.
    bytes.truncate(qsizetype(size));
    return bytes;
}

} // namespace nv::PngFile
