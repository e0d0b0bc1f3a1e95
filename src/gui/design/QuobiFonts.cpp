#include "gui/design/QuobiFonts.h"

#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "gui/design/FontSet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace nv::QuobiFonts {

namespace {

QList<FontFile> manifest()
{
    const auto list = FontFolders::readList(directory());
    return list ? FontFolders::listedFiles(*list) : QList<FontFile>();
}

FontSet& set()
{
    static FontSet fonts({{QStringLiteral("Norvale fonts v3"), QStringLiteral("text falls back to the system font")},
                          directory, manifest, faces});
    return fonts;
}

} // namespace

const QStringList& faces()
{
    static const QStringList list = {
        QStringLiteral("Fredoka-Regular"), QStringLiteral("Fredoka-SemiBold"), QStringLiteral("Fredoka-Bold"),
        QStringLiteral("Baloo2-Regular"),  QStringLiteral("Baloo2-SemiBold"),  QStringLiteral("Baloo2-Bold"),
        QStringLiteral("Nunito-Regular"),  QStringLiteral("Nunito-SemiBold"),  QStringLiteral("Nunito-Bold"),
        QStringLiteral("Hind-Regular"),    QStringLiteral("Hind-SemiBold"),    QStringLiteral("Hind-Bold"),
    };
    return list;
}

QString directory()
{
    const QString root = FontFolders::resources();
    const QString direct = root + QStringLiteral("/FontsV3");
    if (QFileInfo(direct).isDir())
        return direct;
    const QString nested = root + QStringLiteral("/Fonts/FontsV3");
    if (QFileInfo(nested).isDir())
        return nested;
    return direct;
}

QStringList listedFiles()
{
    QStringList names;
    for (const FontFile& f : manifest())
        names.append(f.name);
    return names;
}

QMap<QString, bool> registerFonts()
{
    return set().test();
}

namespace {

struct TestHold {
    bool held = false;
    bool due = false;
};

TestHold& hold()
{
    static TestHold h;
    return h;
}

} // namespace

void registerOnFirstUse()
{
    FontFaces::shared().registerWhenAsked(faces(), [] {
        set().add();
        if (hold().held)
            hold().due = true;
        else
            QTimer::singleShot(0, qApp, [] { registerFonts(); });
    });
}

void holdTests()
{
    hold().held = true;
}

void releaseTests()
{
    TestHold& h = hold();
    h.held = false;
    if (std::exchange(h.due, false))
        registerFonts();
}

bool registered()
{
    return set().tested();
}

QMap<QString, bool> status()
{
    return set().status();
}

void resetForTests()
{
    hold() = {};
    set().reset();
}

} // namespace nv::QuobiFonts
