// The product look's fonts: Noto Serif Display SemiCondensed, Inter and IBM
// Plex Mono from the resources folder `Fonts`, registered for this process
// once, and the font licence notices the open-source sheet lists.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace nv::NVFonts {

struct Notice {
    QString family;
    QString version;
    QString licence;
    QString copyright;
    QString source;
    QString licenceText;

    bool operator==(const Notice&) const = default;
};

// The nine files, in registration order. Inter comes as the OpenType files of
// its Debian package, so its three names end in .otf.
const QStringList& files();
// The nine faces tested after registration, by the names the text styles use.
const QStringList& tokenFaces();

// The resources folder `Fonts`.
QString folder();

// Leaves the files until one of the faces is first asked for through
// FontFaces, or family() or registerFonts() runs: the Today window draws none
// of them, so its first frame need not wait for them.
void addOnFirstUse();
// Registers the files on the first call only, without testing the faces.
void add();
// A product family's name (NV::FontFamily), the files registered first (once,
// without testing the faces), for text that names the family itself instead
// of asking FontFaces for a face.
QString family(QLatin1String name);
// Registers (when nothing has yet) and tests the faces on the first call
// only and returns which faces are available; later calls return the first
// call's map.
QMap<QString, bool> registerFonts();
bool added();
bool registered();
QMap<QString, bool> status();

// The notices of fonts.json in `Fonts`, in file order; read on every call.
QList<Notice> notices();

// Lets a test run the registration again (the fonts stay with Qt).
void resetForTests();

} // namespace nv::NVFonts
