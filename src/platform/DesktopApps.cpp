#include "platform/DesktopApps.h"

#include "core/base/FileRead.h"

#include <QDir>
#include <QFileInfo>

namespace nv::platform::DesktopApps {

namespace {

constexpr qint64 kMaxEntryBytes = 64 * 1024;

bool plainId(const QString& id)
{
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && id != u"." && id != u"..";
}

QString userFolder()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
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

std::optional<QString> name(const QString& id)
{
    const auto path = entry(id);
    if (!path)
        return std::nullopt;
    const auto bytes = FileRead::capped(*path, kMaxEntryBytes);
    if (!bytes)
        return std::nullopt;
    bool inEntry = false;
    for (const QByteArray& raw : bytes->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == u"[Desktop Entry]";
        else if (inEntry && line.startsWith(QStringLiteral("Name=")))
            return line.mid(5).trimmed();
    }
    return std::nullopt;
}

QStringList userEntriesStartingWith(const QString& prefix)
{
    QStringList out;
    const QStringList files = QDir(userFolder()).entryList({prefix + QStringLiteral("*.desktop")}, QDir::Files);
    for (const QString& f : files)
        out.append(f.chopped(8));
    return out;
}

} // namespace nv::platform::DesktopApps
