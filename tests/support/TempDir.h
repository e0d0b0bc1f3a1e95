// A temporary folder that removes itself, with small file helpers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace nv::test {

class TempDir {
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    // Absolute path of a file below the folder.
    QString filePath(const QString& relative) const;
    // Writes a file (creating folders on the way) and returns its path.
    QString write(const QString& relative, const QByteArray& contents) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// The whole file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

} // namespace nv::test
