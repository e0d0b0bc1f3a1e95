#include "gui/design/NVFonts.h"

#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "core/base/FileRead.h"

#include <QJsonArray>
#include <QJsonObject>

namespace nv::NVFonts {

namespace {

// Licence texts run to some tens of kilobytes.
constexpr qint64 kMaxLicenceBytes = 1024 * 1024;

struct State {
    bool added = false;
    bool registered = false;
    QMap<QString, bool> status;
};

State& state()
{
    static State s;
    return s;
}

const FontFaces::Registrar& registrar()
{
    static const FontFaces::Registrar who{QStringLiteral("Norvale fonts"),
                                          QStringLiteral("text falls back to the system font")};
    return who;
}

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

void addFonts()
{
    State& s = state();
    if (s.added)
        return;
    s.added = true;

    // The list beside the files says which face a file stands for when the
    // file holds another PostScript name (IBM Plex Mono's npm files do), and
    // what each file holds; a file it does not list is read.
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
    FontFaces::shared().addFolder(registrar(), folder(), toRegister);
}

QMap<QString, bool> registerFonts()
{
    State& s = state();
    if (s.registered)
        return s.status;
    addFonts();
    s.registered = true;
    s.status = FontFaces::shared().test(registrar(), tokenFaces());
    return s.status;
}

bool registered()
{
    return state().registered;
}

QMap<QString, bool> status()
{
    return state().status;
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
        n.version = textMember(o, "version");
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
    state() = State();
}

} // namespace nv::NVFonts
