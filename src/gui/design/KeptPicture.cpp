/*
 * Converts pictures to and from a binary layout whose length follows from the picture's size
 * alone. encode() and decode() both take that length from bytesFor(), which also decides which
 * sizes are allowed, so the two agree on layout and limits. decode() checks the header before it
 * allocates a picture.
 */
#include "gui/design/KeptPicture.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace nv::KeptPicture {

namespace {

// Eight bytes of name and version, then the width and height as 32-bit
// little-endian numbers, then the rows top to bottom as little-endian words.
constexpr char kMagic[8] = {'n', 'v', 'k', 'e', 'p', 't', '\0', '\1'};
constexpr qint64 kHeader = 16;

bool kept(const QSize& pixels)
{
    return pixels.width() >= 1 && pixels.height() >= 1 && pixels.width() <= kMaxSide && pixels.height() <= kMaxSide;
}

// No channel of a premultiplied pixel may exceed its alpha.
quint32 premultiplied(quint32 p)
{
    // Example: 0x80ff4020 has alpha 0x80, so red 0xff drops to 0x80 while 0x40 and 0x20 stay,
    // giving 0x80804020.
    const quint32 a = p >> 24;
    const auto channel = [a, p](int shift) { return std::min((p >> shift) & 0xffu, a) << shift; };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace

qint64 bytesFor(const QSize& pixels)
{
    // A picture of 100 by 50 pixels needs 16 + 100 * 50 * 4 = 20016 bytes.
    return kept(pixels) ? kHeader + qint64(pixels.width()) * pixels.height() * 4 : 0;
}

QByteArray encode(const QImage& picture)
{
    if (!kept(picture.size()))
        return {};
    const QImage rows = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(bytesFor(rows.size()), Qt::Uninitialized);
    char* out = bytes.data();
    std::memcpy(out, kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(quint32(rows.width()), out + 8);
    qToLittleEndian<quint32>(quint32(rows.height()), out + 12);
    out += kHeader;
    // Copied row by row, since a QImage's lines may be spaced wider than their pixels.
    for (int y = 0; y < rows.height(); ++y, out += rows.width() * 4)
        qToLittleEndian<quint32>(rows.constScanLine(y), rows.width(), out);
    return bytes;
}

std::optional<QImage> decode(const QByteArray& bytes, const QSize& pixels)
{
    const qint64 expected = bytesFor(pixels);
    // The length is compared before the header is read, so the reads at 8 and 12 stay inside the
    // data; the zero test keeps empty data from matching a size that is not kept.
    if (expected == 0 || bytes.size() != expected || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0
        || qFromLittleEndian<quint32>(bytes.constData() + 8) != quint32(pixels.width())
        || qFromLittleEndian<quint32>(bytes.constData() + 12) != quint32(pixels.height()))
        return std::nullopt;
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return std::nullopt;
    const char* in = bytes.constData() + kHeader;
    for (int y = 0; y < picture.height(); ++y, in += picture.width() * 4) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        qFromLittleEndian<quint32>(in, picture.width(), row);
        std::transform(row, row + picture.width(), row, premultiplied);
    }
    return picture;
}

} // namespace nv::KeptPicture
