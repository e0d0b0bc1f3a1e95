// An engine folder in a temporary place, written file by file as a test needs:
// `version`, `app-token` and the state files, at the top or under `data/`.
#pragma once

#include "core/base/EnginePaths.h"
#include "support/TempDir.h"

#include <QJsonObject>

namespace nv::test {

class EngineFolder {
public:
    explicit EngineFolder(quint16 port = 0);

    EnginePaths paths() const { return m_paths; }
    void setPort(quint16 port) { m_paths.port = port; }
    QString path() const { return m_dir.path(); }

    EngineFolder& version(const QString& text);
    EngineFolder& token(const QByteArray& token);
    // A file at the top of the engine folder.
    EngineFolder& file(const QString& name, const QByteArray& contents);
    EngineFolder& json(const QString& name, const QJsonObject& object);
    // A file in the engine's data/ folder (newer engines).
    EngineFolder& dataFile(const QString& name, const QByteArray& contents);
    EngineFolder& dataJson(const QString& name, const QJsonObject& object);
    EngineFolder& remove(const QString& relative);

    // Makes these the paths that EnginePaths::current() gives, until destroyed.
    void makeCurrent() const;
    ~EngineFolder();

private:
    TempDir m_dir;
    EnginePaths m_paths;
    mutable bool m_current = false;
};

} // namespace nv::test
