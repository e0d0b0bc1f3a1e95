// The picture and tooltip records of the StatusNotifierItem protocol as they
// travel over D-Bus: a picture is its width, height and ARGB32 pixels in
// network byte order; a tooltip is an icon name, pictures, a title and a text.
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

namespace nv::platform {

struct SniPicture {
    int width = 0;
    int height = 0;
    QByteArray pixels;

    // The image as the protocol carries it; an empty image gives no picture.
    static SniPicture of(const QImage& image);
    bool operator==(const SniPicture&) const = default;
};
using SniPictures = QList<SniPicture>;

struct SniToolTip {
    QString iconName;
    SniPictures pictures;
    QString title;
    QString text;
    bool operator==(const SniToolTip&) const = default;
};

// Makes the records known to Qt's D-Bus layer; safe to call again.
void registerSniTypes();

QDBusArgument& operator<<(QDBusArgument& out, const SniPicture& picture);
const QDBusArgument& operator>>(const QDBusArgument& in, SniPicture& picture);
QDBusArgument& operator<<(QDBusArgument& out, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& in, SniToolTip& tip);

} // namespace nv::platform

Q_DECLARE_METATYPE(nv::platform::SniPicture)
Q_DECLARE_METATYPE(nv::platform::SniToolTip)
