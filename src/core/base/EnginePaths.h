// Where the engine lives: its folder, data folder, token file and control port.
// Every reader takes these from one value, so tests can point at a temporary
// folder and an ephemeral port.
#pragma once

#include <QString>

namespace nv {

struct EnginePaths {
    QString engineDir = QStringLiteral("/usr/local/norvale");
    quint16 port = 8080;

    QString dataDir() const;
    QString tokenPath() const;
    // A file in the engine folder, or in its data folder.
    QString file(const QString& name) const;
    QString dataFile(const QString& name) const;

    bool operator==(const EnginePaths&) const = default;

    // The paths the application uses. Release builds always give the real
    // ones; builds with NV_DEV_OVERRIDES honour NORVALE_ENGINE_DIR and
    // NORVALE_ENGINE_PORT so the engine stand-in can take the engine's place.
    static EnginePaths current();
    // Tests set the paths the code under test reads through current().
    static void setCurrent(const EnginePaths& paths);
    static void resetCurrent();

    static EnginePaths fromEnvironment();
};

} // namespace nv
