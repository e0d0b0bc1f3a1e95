/*
 * Registers and tests the skin's font files in two groups, Latin and Devanagari, each with its own
 * FontSet. After registerOnFirstUse, a group's files are added when a text first asks for one of
 * its faces, and its test follows from the event loop. Between holdTests and releaseTests such
 * tests are collected in the shared hold state instead. The functions add and registerFonts skip
 * the waiting and go through both groups at once.
 */
#include "gui/design/QuobiFonts.h"

#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "gui/design/FontSet.h"
#include "gui/design/QuobiScript.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QTimer>

#include <utility>

namespace nv::QuobiFonts {

namespace {

// Baloo 2 and Hind draw only the Devanagari languages (Hindi, Marathi): their
// files wait for the first text in one of their faces, so a launch in any
// other language reads none of them. Every other listed file is the Latin set.
const QStringList& devanagariFaces()
{
    static const QStringList list = {
        QuobiTokens::FontFace::balooRegular, QuobiTokens::FontFace::balooSemibold, QuobiTokens::FontFace::balooBold,
        QuobiTokens::FontFace::hindRegular,  QuobiTokens::FontFace::hindSemibold,  QuobiTokens::FontFace::hindBold,
    };
    return list;
}

enum class Group { latin, devanagari };
constexpr Group kGroups[] = {Group::latin, Group::devanagari};

Group groupOfFace(const QString& face)
{
    // Latin is the fallback, so a new Devanagari face has to be entered in devanagariFaces as well
    // as in faces, or its file would load with the Latin ones.
    return devanagariFaces().contains(face) ? Group::devanagari : Group::latin;
}

// The list is read again on each call. If it cannot be read, the result is an empty list, not an
// error.
QList<FontFile> manifest()
{
    const auto list = FontFolders::readList(directory());
    return list ? FontFolders::listedFiles(*list) : QList<FontFile>();
}

// A list that names no face for a file stands the file for the face of its name.
QList<FontFile> filesOf(Group group)
{
    QList<FontFile> files;
    // An entry "Fredoka-Bold.ttf" without a face is sorted as "Fredoka-Bold"; completeBaseName
    // drops only the last suffix.
    for (const FontFile& f : manifest())
        if (groupOfFace(f.face.isEmpty() ? QFileInfo(f.name).completeBaseName() : f.face) == group)
            files.append(f);
    return files;
}

QStringList facesOf(Group group)
{
    QStringList list;
    for (const QString& face : faces())
        if (groupOfFace(face) == group)
            list.append(face);
    return list;
}

FontSet& set(Group group)
{
    // The inner lambdas capture the group by value because the FontSet keeps them after this call
    // has returned.
    const auto source = [](Group g) -> FontSet::Source {
        return {{QStringLiteral("Norvale fonts v3"), QStringLiteral("text falls back to the system font")},
                directory, [g] { return filesOf(g); }, [g] { return facesOf(g); }};
    };
    // Both sets are created on the first call, whichever group it asks for, and live until the
    // program ends.
    static FontSet latin(source(Group::latin));
    static FontSet devanagari(source(Group::devanagari));
    return group == Group::latin ? latin : devanagari;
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
    // With neither folder present the direct path is still returned, so callers may get a folder
    // that does not exist.
    return direct;
}

QStringList listedFiles()
{
    QStringList names;
    for (const FontFile& f : manifest())
        names.append(f.name);
    return names;
}

void add()
{
    for (Group group : kGroups)
        set(group).add();
}

QMap<QString, bool> registerFonts()
{
    QMap<QString, bool> found;
    // Merges the maps of the groups; for a key found in both, the later group's value would win.
    for (Group group : kGroups)
        found.insert(set(group).test());
    return found;
}

namespace {

// While held is true, due collects the groups whose files were added but not yet tested.
struct TestHold {
    bool held = false;
    QList<Group> due;
};

TestHold& hold()
{
    static TestHold h;
    return h;
}

} // namespace

void registerOnFirstUse()
{
    for (Group group : kGroups) {
        // The files are added inside the request itself, so the text that asked can use the face.
        // The test waits for a zero timer and runs after the current event. The hold is looked up
        // when the request comes, so holdTests also works when called after this function.
        FontFaces::shared().registerWhenAsked(facesOf(group), [group] {
            set(group).add();
            if (hold().held)
                hold().due.append(group);
            else
                QTimer::singleShot(0, qApp, [group] { set(group).test(); });
        });
    }
}

void holdTests()
{
    hold().held = true;
}

void releaseTests()
{
    TestHold& h = hold();
    // The hold is lifted and the list emptied before any test runs, so a group asked for meanwhile
    // takes the timer path and a second release repeats nothing.
    h.held = false;
    // Only the faces some text asked for: testing the others would register them too.
    const QList<Group> due = std::exchange(h.due, {});
    // Walking kGroups gives a fixed order and one test per group: devanagari, latin, devanagari in
    // due still means Latin once, then Devanagari once.
    for (Group group : kGroups)
        if (due.contains(group))
            set(group).test();
}

bool registered()
{
    // One tested group is enough, since Devanagari may go untested for a whole run when no text
    // asks for its faces.
    return set(Group::latin).tested() || set(Group::devanagari).tested();
}

QMap<QString, bool> status()
{
    QMap<QString, bool> found;
    for (Group group : kGroups)
        found.insert(set(group).status());
    return found;
}

void resetForTests()
{
    // Clears both the held flag and the waiting groups. The callbacks given to FontFaces are not
    // withdrawn here.
    hold() = {};
    for (Group group : kGroups)
        set(group).reset();
}

} // namespace nv::QuobiFonts
