#include "gui/design/QuobiFonts.h"

#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace nv::QuobiFonts {

namespace {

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

QList<FontFile> manifest()
{
    const auto list = FontFolders::readList(directory());
    return list ? FontFolders::listedFiles(*list) : QList<FontFile>();
}

const FontFaces::Registrar& registrar()
{
    static const FontFaces::Registrar who{QStringLiteral("Norvale fonts v3"),
                                          QStringLiteral("text falls back to the system font")};
    return who;
}

void addFonts()
{
    State& s = state();
    if (s.added)
        return;
    s.added = true;
    FontFaces::shared().addFolder(registrar(), directory(), manifest());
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
    State& s = state();
    if (s.registered)
        return s.status;
    addFonts();
    s.registered = true;
    s.status = FontFaces::shared().test(registrar(), faces());
    return s.status;
}

void registerOnFirstUse()
{
    FontFaces::shared().registerWhenAsked(faces(), [] {
        addFonts();
        QTimer::singleShot(0, qApp, [] { registerFonts(); });
    });
}

bool registered()
{
    return state().registered;
}

QMap<QString, bool> status()
{
    return state().status;
}

void resetForTests()
{
    state() = State();
}

} // namespace nv::QuobiFonts
