/*
 * Writes the files of a temporary engine folder and can make its paths the current ones. The
 * writers all end in file() and return the folder, so calls can be chained.
 */
#include "support/EngineFolder.h"

#include <QFile>
#include <QJsonDocument>

namespace nv::test {

EngineFolder::EngineFolder(quint16 port)
{
    m_paths.engineDir = m_dir.path();
    m_paths.port = port;
}

EngineFolder::~EngineFolder()
{
    // Only a folder that was made current resets the paths, so destroying another one leaves them
    // alone.
    if (m_current)
        EnginePaths::resetCurrent();
}

EngineFolder& EngineFolder::version(const QString& text)
{
    // The text gets a line end, so "54" is stored as "54\n".
    return file(QStringLiteral("version"), text.toUtf8() + '\n');
}

EngineFolder& EngineFolder::token(const QByteArray& token)
{
    return file(QStringLiteral("app-token"), token + '\n');
}

EngineFolder& EngineFolder::file(const QString& name, const QByteArray& contents)
{
    m_dir.write(name, contents);
    return *this;
}

EngineFolder& EngineFolder::json(const QString& name, const QJsonObject& object)
{
    return file(name, QJsonDocument(object).toJson());
}

EngineFolder& EngineFolder::dataFile(const QString& name, const QByteArray& contents)
{
    return file(QStringLiteral("data/") + name, contents);
}

EngineFolder& EngineFolder::dataJson(const QString& name, const QJsonObject& object)
{
    return dataFile(name, QJsonDocument(object).toJson());
}

EngineFolder& EngineFolder::remove(const QString& relative)
{
    // The result is ignored, so removing a file that is not there does nothing.
    QFile::remove(m_dir.filePath(relative));
    return *this;
}

void EngineFolder::makeCurrent() const
{
    EnginePaths::setCurrent(m_paths);
    m_current = true;
}

} // namespace nv::test
