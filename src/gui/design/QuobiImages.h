// The mascot's pictures by name. Most names are listed in the manifest
// ImagesV3/manifest.json, which maps each to a file in ImagesV3/; the widget
// mood pictures are read straight from MoodsV3/ by file name. Screens ask by
// name and get a picture or nothing; they never build paths themselves.
//
// The manifest is read once per process (strictly: one bad entry and there is
// no manifest) and may be asked from any thread. Pictures are read anew at
// every call; callers that draw one often keep their own copy.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace nv::QuobiImages {

struct Entry {
    QString name;
    QString file;
    QString group;
    QString role;
    qint64 width = 0;
    qint64 height = 0;
    bool alpha = false;
    qint64 bytes = 0;
    QString sha256;

    bool operator==(const Entry&) const = default;
};

struct Manifest {
    qint64 version = 0;
    qint64 count = 0;
    QList<Entry> images;

    bool operator==(const Manifest&) const = default;
};

// The manifest's text decoded with every key present in its exact JSON type;
// nothing when any part of it is missing or of the wrong type.
std::optional<Manifest> decode(const QByteArray& json);

// The path of a listed picture whose file exists, else nothing. A file name
// that is not a plain name (a "/" or "..") gives nothing.
std::optional<QString> url(const QString& name);

// "MoodsV3/quobi-<lower-case letters and hyphens>.webp" loads that mood
// picture; any other name goes through the manifest. Nothing when missing or
// unreadable.
std::optional<QImage> image(const QString& name);

// Forgets the manifest, so tests can point the resources elsewhere.
void resetForTests();

} // namespace nv::QuobiImages
