/*
 * Resolves relative names against one temporary folder, so write() and read() with the same name
 * meet in the same file.
 */
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nv::test {

TempDir::TempDir() : m_dir(QDir::tempPath() + QStringLiteral("/t-XXXXXX")) {}

QString TempDir::filePath(const QString& relative) const
{
    return m_dir.filePath(relative);
}

QString TempDir::write(const QString& relative, const QByteArray& contents) const
{
    const QString path = filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
    // The path comes back even when the file could not be opened.
    return path;
}

QByteArray TempDir::read(const QString& relative) const
{
    return fileBytes(filePath(relative));
}

QByteArray fileBytes(const QString& path)
{
    // An unreadable file and an empty one give the same result.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace nv::test
