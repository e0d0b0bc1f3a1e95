// The mascot's pictures by name. Most names are listed in the manifest
// ImagesV3/manifest.json, which maps each to a file in ImagesV3/; the widget
// mood pictures are read straight from MoodsV3/ by file name. Screens ask by
// name and get a picture or nothing; they never build paths themselves.
//
// The manifest is read once per process (strictly: one bad entry and there is
// no manifest) and may be asked from any thread. Pictures are read anew at
// every call; callers that draw one often keep their own copy.
//
// The files are drawn for the largest place they appear in, and decoding one
// in full takes tens of milliseconds, so a picture wanted smaller is kept on
// disk at that size once made (in the user's cache folder, keyed by the file's
// identity and the size) and read from there at later starts.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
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

// The manifest's entry for a name, whether or not its file is there.
std::optional<Entry> entry(const QString& name);

// Whether `file` can name a mood picture: "quobi-", lower-case letters and '-', ".webp".
bool moodFile(QStringView file);

// The path of a listed picture whose file exists, else nothing. A file name
// that is not a plain name (a "/" or "..") gives nothing.
std::optional<QString> url(const QString& name);

// "MoodsV3/quobi-<lower-case letters and hyphens>.webp" loads that mood
// picture; any other name goes through the manifest. Nothing when missing or
// unreadable.
std::optional<QImage> image(const QString& name);

// The picture's size in pixels, read from the file's header without decoding
// the picture.
std::optional<QSize> size(const QString& name);

// The picture scaled to exactly `pixels` (smoothly; callers keep its
// proportions), from the disk copy when the file is unchanged since it was
// made. A size not smaller than the picture gives the picture itself.
std::optional<QImage> scaled(const QString& name, const QSize& pixels);

// A kept copy of a picture at `pixels`, read back; nothing unless the file is a plain
// file holding a kept picture (KeptPicture) of exactly that size.
std::optional<QImage> keptCopy(const QString& copy, const QSize& pixels);

// Forgets the manifest, so tests can point the resources elsewhere.
void resetForTests();

} // namespace nv::QuobiImages
