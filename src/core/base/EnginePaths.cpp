/*
 * Joins names to one engine folder and hands out the set of paths in use: the override while one
 * is set, else what the environment gave. One lock guards the override, and callers get copies.
 */
#include "core/base/EnginePaths.h"

#include <QDir>
#include <QMutex>

#include <optional>

namespace nv {

namespace {
QMutex& lock()
{
    static QMutex m;
    return m;
}
std::optional<EnginePaths>& overridden()
{
    static std::optional<EnginePaths> p;
    return p;
}
} // namespace

QString EnginePaths::dataDir() const
{
    return engineDir + QStringLiteral("/data");
}

QString EnginePaths::tokenPath() const
{
    return file(QStringLiteral("app-token"));
}

QString EnginePaths::file(const QString& name) const
{
    return engineDir + u'/' + name;
}

QString EnginePaths::dataFile(const QString& name) const
{
    return dataDir() + u'/' + name;
}

EnginePaths EnginePaths::fromEnvironment()
{
    EnginePaths paths;
#ifdef NV_DEV_OVERRIDES
    const QString dir = qEnvironmentVariable("NORVALE_ENGINE_DIR");
    if (!dir.isEmpty())
        paths.engineDir = QDir::cleanPath(dir);
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("NORVALE_ENGINE_PORT", &ok);
    // A port that does not parse or lies outside 1 to 65535 leaves the default; cast unchecked,
    // 70000 would become 4464.
    if (ok && port > 0 && port <= 65535)
        paths.port = quint16(port);
#endif
    return paths;
}

EnginePaths EnginePaths::current()
{
    QMutexLocker locker(&lock());
    if (overridden())
        return *overridden();
    // Worked out on the first call that finds no override, then kept: resetCurrent() does not read
    // the environment again.
    static const EnginePaths fromEnv = fromEnvironment();
    return fromEnv;
}

void EnginePaths::setCurrent(const EnginePaths& paths)
{
    QMutexLocker locker(&lock());
    overridden() = paths;
}

void EnginePaths::resetCurrent()
{
    QMutexLocker locker(&lock());
    overridden().reset();
}

} // namespace nv
