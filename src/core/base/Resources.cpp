#include "core/base/Resources.h"

#include "core/base/ProgramFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace nv {

namespace {
QMutex& resourcesLock()
{
    static QMutex m;
    return m;
}
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QStringList Resources::candidates(const QString& dir)
{
    // Beside the program in a build tree, or in the shared data folder of an
    // installed copy (bin/ and share/norvale/ side by side).
    return {QDir::cleanPath(dir + QStringLiteral("/resources")),
            QDir::cleanPath(dir + QStringLiteral("/../share/norvale/resources"))};
}

QString Resources::locate(const QString& dir)
{
    const QStringList list = candidates(dir);
    for (const QString& c : list) {
        if (QFileInfo(c + u'/' + QLatin1String(kInstallerName)).isFile())
            return c;
    }
    for (const QString& c : list) {
        if (QFileInfo(c).isDir())
            return c;
    }
    return list.first();
}

QString Resources::folder()
{
    {
        QMutexLocker locker(&resourcesLock());
        if (!overriddenFolder().isEmpty())
            return overriddenFolder();
    }
    // Looked for on every read: a few file checks beside the reads they lead
    // to, and a folder that comes or goes while the program runs is followed.
    return locate(ProgramFile::folder());
}

QString Resources::file(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.contains(u'\\'))
        return {};
    const QStringList steps = relative.split(u'/');
    for (const QString& step : steps) {
        if (step == QLatin1String(".."))
            return {};
    }
    return QDir::cleanPath(folder() + u'/' + relative);
}

void Resources::setFolder(const QString& folder)
{
    QMutexLocker locker(&resourcesLock());
    overriddenFolder() = QDir::cleanPath(folder);
}

void Resources::resetFolder()
{
    QMutexLocker locker(&resourcesLock());
    overriddenFolder().clear();
}

} // namespace nv
