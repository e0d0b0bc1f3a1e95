/*
 * Looks up desktop entries in an ordered list of folders, the user's own first, and parses them
 * line by line. entry() and installed() both let the first folder that has an id win, so a user's
 * file hides a system one of the same name. Nothing is cached: each call reads the environment and
 * the disk again.
 */
#include "platform/DesktopApps.h"

#include "core/base/FileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace nv::platform::DesktopApps {

namespace {

constexpr qint64 kMaxEntryBytes = 64 * 1024;

// The id becomes part of a path, so a slash, which could lead out of the folder, is refused.
bool plainId(const QString& id)
{
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && id != u"." && id != u"..";
}

QString userFolder()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for XDG_DATA_DIRS.
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    return home + QStringLiteral("/applications");
}

} // namespace

QStringList folders()
{
    QStringList out{userFolder()};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        out.append(d + QStringLiteral("/applications"));
    return out;
}

std::optional<QString> entry(const QString& id)
{
    if (!plainId(id))
        return std::nullopt;
    for (const QString& folder : folders()) {
        const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".desktop");
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

// Takes keys from the [Desktop Entry] group alone. A file without a Type passes as an application;
// another Type gives none.
std::optional<Entry> read(const QString& id, const QString& path)
{
    const auto bytes = FileRead::capped(path, kMaxEntryBytes);
    if (!bytes)
        return std::nullopt;
    Entry e;
    e.id = id;
    QString type;
    bool inEntry = false;
    for (const QByteArray& raw : bytes->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Another group, such as one for an action, switches this off, so its own Name and
            // Icon do not replace the application's.
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        // Splits at the first '=': "Icon=a=b" has the key "Icon" and the value "a=b".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // A translated key such as "Name[de]" does not equal "Name" and is passed over.
        if (key == u"Name" && e.name.isEmpty())
            e.name = value;
        else if (key == u"Icon")
            e.icon = value;
        else if (key == u"StartupWMClass")
            e.wmClass = value;
        else if (key == u"Type")
            type = value;
        else if ((key == u"NoDisplay" || key == u"Hidden") && value == u"true")
            e.shown = false;
    }
    if (!type.isEmpty() && type != u"Application")
        return std::nullopt;
    return e;
}

// Entries marked NoDisplay or Hidden are included with `shown` false; filtering is left to the
// caller.
QList<Entry> installed()
{
    QList<Entry> out;
    QSet<QString> seen;
    for (const QString& folder : folders()) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            // Cuts the 8 characters of ".desktop": "foo.desktop" becomes "foo".
            const QString id = f.chopped(8);
            if (seen.contains(id))
                continue;
            // Marked before reading, so a user's file that is no application still hides the
            // system's entry.
            seen.insert(id);
            if (const std::optional<Entry> e = read(id, folder + QLatin1Char('/') + f))
                out.append(*e);
        }
    }
    return out;
}

std::optional<QString> name(const QString& id)
{
    const auto path = entry(id);
    if (!path)
        return std::nullopt;
    const std::optional<Entry> e = read(id, *path);
    if (!e || e->name.isEmpty())
        return std::nullopt;
    return e->name;
}

// Matches file names without opening them, so an id listed here may still fail in read().
QStringList userEntriesStartingWith(const QString& prefix)
{
    QStringList out;
    const QStringList files = QDir(userFolder()).entryList({prefix + QStringLiteral("*.desktop")}, QDir::Files);
    for (const QString& f : files)
        out.append(f.chopped(8));
    return out;
}

} // namespace nv::platform::DesktopApps
