/*
 * Turns a process's cgroup and environ files, or a window's WM_CLASS names, into a desktop entry
 * id. ofProcess reads the two files, tries the cgroup first and falls back to the environment;
 * fromWmClass stands apart, for callers that hold a window's names. The parsers keep no state and
 * return nullopt when nothing matches.
 */
#include "platform/AppOfProcess.h"

#include "core/base/FileRead.h"

#include <QFileInfo>

namespace nv::platform::AppOfProcess {

namespace {

constexpr qint64 kMaxProcBytes = 256 * 1024;

// systemd writes a "-" inside a unit name's part as "\x2d".
QString unescaped(QString id)
{
    return id.replace(QStringLiteral("\\x2d"), QStringLiteral("-"));
}

QByteArray procFile(qint64 pid, const QString& procRoot, const char* name)
{
    const QString path = procRoot + QLatin1Char('/') + QString::number(pid) + QLatin1Char('/') + QLatin1String(name);
    // When no content comes back, an empty array takes its place, and both parsers find nothing in
    // it.
    return FileRead::capped(path, kMaxProcBytes).value_or(QByteArray());
}

} // namespace

std::optional<QString> fromCgroup(const QByteArray& cgroup, const std::function<bool(const QString&)>& known)
{
    for (const QByteArray& line : cgroup.split('\n')) {
        // "0::/user.slice/.../app.slice/app-gnome-org.gnome.Maps-1234.scope"
        const QString unit = QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1)).trimmed();
        if (!unit.startsWith(QStringLiteral("app-")))
            continue;
        // For example, app-gnome-org.gnome.Maps-1234.scope becomes gnome-org.gnome.Maps-1234, then
        // gnome-org.gnome.Maps; the candidates are org.gnome.Maps and, after it,
        // gnome-org.gnome.Maps.
        QString rest = unit.mid(4);
        if (rest.endsWith(QStringLiteral(".scope")))
            rest.chop(6);
        else if (rest.endsWith(QStringLiteral(".service")))
            rest.chop(8);
        else
            continue;
        // With an @ present, the dashes before it belong to the launcher or the id, so the last
        // one must not be cut at as well.
        if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0)
            rest.truncate(at); // app-<launcher>-<id>@<random>.service
        else if (const qsizetype dash = rest.lastIndexOf(QLatin1Char('-')); dash > 0)
            rest.truncate(dash); // app-<launcher>-<id>-<random>.scope
        // The launcher part is optional and has no dash of its own.
        QStringList candidates;
        // Unescaping waits until after the split, so an escaped dash inside the id is not taken
        // for the launcher's separator.
        if (const qsizetype dash = rest.indexOf(QLatin1Char('-')); dash > 0)
            candidates << unescaped(rest.mid(dash + 1));
        candidates << unescaped(rest);
        for (const QString& id : candidates) {
            if (!id.isEmpty() && known && known(id))
                return id;
        }
    }
    return std::nullopt;
}

std::optional<QString> fromEnviron(const QByteArray& environ)
{
    // The = is part of the key, so a variable whose name merely begins the same way does not
    // match.
    static const QByteArray key("GIO_LAUNCHED_DESKTOP_FILE=");
    for (const QByteArray& entry : environ.split('\0')) {
        if (!entry.startsWith(key))
            continue;
        const QString file = QFileInfo(QString::fromUtf8(entry.mid(key.size()))).fileName();
        // ".desktop" has 8 characters; a file named just that would leave an empty id and is
        // passed over.
        if (file.endsWith(QStringLiteral(".desktop")) && file.size() > 8)
            return file.chopped(8);
    }
    return std::nullopt;
}

std::optional<QString> fromWmClass(const QStringList& wmClass, const QList<DesktopApps::Entry>& entries)
{
    // Names are the outer loop, so a match for the first name wins over one for the second,
    // whatever the order of the entries.
    for (const QString& name : wmClass) {
        if (name.isEmpty())
            continue;
        for (const DesktopApps::Entry& e : entries) {
            if (!e.wmClass.isEmpty() && e.wmClass.compare(name, Qt::CaseInsensitive) == 0)
                return e.id;
        }
    }
    return std::nullopt;
}

std::optional<QString> ofProcess(qint64 pid, const std::function<bool(const QString&)>& known, const QString& procRoot)
{
    if (pid <= 0)
        return std::nullopt;
    if (auto id = fromCgroup(procFile(pid, procRoot, "cgroup"), known))
        return id;
    return fromEnviron(procFile(pid, procRoot, "environ"));
}

} // namespace nv::platform::AppOfProcess
