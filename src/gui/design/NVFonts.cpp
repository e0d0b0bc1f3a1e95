#include "gui/design/NVFonts.h"

#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "gui/design/FontSet.h"
#include "core/base/FileRead.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace nv::NVFonts {

namespace {

// Licence texts run to some tens of kilobytes.
constexpr qint64 kMaxLicenceBytes = 1024 * 1024;

QString textMember(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

} // namespace

const QStringList& files()
{
    static const QStringList list = {
        QStringLiteral("NotoSerifDisplay-SemiCondensedLight.ttf"),
        QStringLiteral("NotoSerifDisplay-SemiCondensed.ttf"),
        QStringLiteral("NotoSerifDisplay-SemiCondensedLightItalic.ttf"),
        QStringLiteral("NotoSerifDisplay-SemiCondensedItalic.ttf"),
        QStringLiteral("Inter-Regular.otf"),
        QStringLiteral("Inter-Medium.otf"),
        QStringLiteral("Inter-SemiBold.otf"),
        QStringLiteral("IBMPlexMono-Regular.ttf"),
        QStringLiteral("IBMPlexMono-Medium.ttf"),
    };
    return list;
}

const QStringList& tokenFaces()
{
    static const QStringList list = {
        QStringLiteral("NotoSerifDisplay-SemiCondensedLight"),
        QStringLiteral("NotoSerifDisplay-SemiCondensed"),
        QStringLiteral("NotoSerifDisplay-SemiCondensedLightItalic"),
        QStringLiteral("NotoSerifDisplay-SemiCondensedItalic"),
        QStringLiteral("Inter-Regular"),
        QStringLiteral("Inter-Medium"),
        QStringLiteral("Inter-SemiBold"),
        QStringLiteral("IBMPlexMono"),
        QStringLiteral("IBMPlexMono-Medm"),
    };
    return list;
}

QString folder()
{
    return FontFolders::resources() + QStringLiteral("/Fonts");
}

namespace {

// The files in order, each with what the list beside them says of it. The
// list says which face a file stands for when the file holds another
// PostScript name (IBM Plex Mono's npm files do), and what each file holds;
// a file it does not list is read.
QList<FontFile> filesToRegister()
{
    QHash<QString, FontFile> listed;
    if (const auto list = FontFolders::readList(folder()))
        for (const FontFile& f : FontFolders::listedFiles(*list))
            listed.insert(f.name, f);
    QList<FontFile> toRegister;
    for (const QString& name : files()) {
        FontFile unlisted;
        unlisted.name = name;
        toRegister.append(listed.value(name, unlisted));
    }
    return toRegister;
}

FontSet& set()
{
    static FontSet fonts({{QStringLiteral("Norvale fonts"), QStringLiteral("text falls back to the system font")},
                          folder, filesToRegister, tokenFaces});
    return fonts;
}

} // namespace

void addOnFirstUse()
{
    FontFaces::shared().registerWhenAsked(tokenFaces(), [] { set().add(); });
}

void add()
{
    set().add();
}

QString family(QLatin1String name)
{
    set().add();
    return QString(name);
}

QMap<QString, bool> registerFonts()
{
    return set().test();
}

bool added()
{
    return set().added();
}

bool registered()
{
    return set().tested();
}

QMap<QString, bool> status()
{
    return set().status();
}

QList<Notice> notices()
{
    const auto list = FontFolders::readList(folder());
    if (!list)
        return {};
    const QJsonValue families = list->value(QStringLiteral("families"));
    if (!families.isArray())
        return {};
    const QJsonArray entries = families.toArray();
    for (const QJsonValue& entry : entries)
        if (!entry.isObject())
            return {};

    QList<Notice> result;
    for (const QJsonValue& entry : entries) {
        const QJsonObject o = entry.toObject();
        if (!o.value(QStringLiteral("family")).isString())
            continue;
        Notice n;
        n.family = textMember(o, "family");
        // The number alone: a list written by an older set-up carries the font tools' notes after it.
        static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)+"));
        n.version = number.match(textMember(o, "version")).captured(0);
        n.licence = textMember(o, "licence");
        n.copyright = textMember(o, "copyright");
        n.source = textMember(o, "source");
        const QString licenceFile = textMember(o, "licence_file");
        // Only a plain name beside the list; a path reads as no licence text.
        if (!licenceFile.isEmpty() && !licenceFile.contains(u'/') && licenceFile != u".."
            && licenceFile != u".") {
            if (const auto text = FileRead::capped(folder() + u'/' + licenceFile, kMaxLicenceBytes))
                n.licenceText = QString::fromUtf8(*text);
        }
        result.append(n);
    }
    return result;
}

void resetForTests()
{
    set().reset();
}

} // namespace nv::NVFonts
