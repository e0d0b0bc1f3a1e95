#include "core/protection/EngineFile.h"

#include "core/base/FileCache.h"
#include "core/engine/RunningEngine.h"

#include <QJsonValue>

namespace nv::EngineFile {

QString dataFile(const QString& name, std::optional<qint64> runningEngine, const EnginePaths& paths)
{
    if (!runningEngine || *runningEngine > 35) {
        const QString data = paths.dataFile(name);
        // A data folder that cannot be searched or followed still holds the
        // engine's files: they are unread, never stood in for by the old top ones.
        if (FileCache::plainFile(data) || FileCache::unreachable(data))
            return data;
    }
    return paths.file(name);
}

QString dataFile(const QString& name)
{
    return dataFile(name, RunningEngine::shared().version());
}

bool unreachable(const QString& path)
{
    return FileCache::unreachable(path) != 0;
}

std::optional<QByteArray> read(const QString& path)
{
    return FileCache::bytes(path, kMaxBytes);
}

std::optional<QString> text(const QString& path)
{
    return FileCache::text(path, kMaxBytes);
}

std::optional<QJsonObject> object(const QString& path)
{
    return FileCache::object(path, kMaxBytes);
}

bool flag(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() && v.toBool();
}

} // namespace nv::EngineFile
