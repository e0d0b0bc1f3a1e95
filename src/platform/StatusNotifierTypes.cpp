/*
 * Turns images into the protocol's pixel records and gives Qt D-Bus the operators that write and
 * read them. registerSniTypes has to run before one of these types goes over the bus. A reading
 * operator takes the fields in the order its writing partner puts them, so the two must change
 * together.
 */
#include "platform/StatusNotifierTypes.h"

#include <QDBusMetaType>
#include <QtEndian>

namespace nv::platform {

SniPicture SniPicture::of(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    SniPicture out{argb.width(), argb.height(), {}};
    // Widened before multiplying, so the size is not computed in int; a 22 by 22 picture takes
    // 1936 bytes.
    out.pixels.resize(qsizetype(argb.width()) * argb.height() * 4);
    // Alpha comes first on the wire: pixel 0x80FF0000 becomes the bytes 80 FF 00 00 whatever the
    // machine's byte order.
    auto* to = reinterpret_cast<quint32*>(out.pixels.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            *to++ = qToBigEndian<quint32>(row[x]);
    }
    return out;
}

void registerSniTypes()
{
    qDBusRegisterMetaType<SniPicture>();
    qDBusRegisterMetaType<SniPictures>();
    qDBusRegisterMetaType<SniToolTip>();
}

QDBusArgument& operator<<(QDBusArgument& out, const SniPicture& picture)
{
    out.beginStructure();
    out << picture.width << picture.height << picture.pixels;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, SniPicture& picture)
{
    in.beginStructure();
    in >> picture.width >> picture.height >> picture.pixels;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const SniToolTip& tip)
{
    out.beginStructure();
    out << tip.iconName << tip.pictures << tip.title << tip.text;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, SniToolTip& tip)
{
    in.beginStructure();
    in >> tip.iconName >> tip.pictures >> tip.title >> tip.text;
    in.endStructure();
    return in;
}

} // namespace nv::platform
