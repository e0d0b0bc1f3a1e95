#include "core/protection/EngineFile.h"

#include "core/base/FileRead.h"
#include "core/engine/NVNamespace.h"
#include "core/engine/RunningEngine.h"

#include <QFile>
#include <QJsonDocument>
#include <QStringDecoder>

namespace nv::EngineFile {

QString dataFile(const QString& name, std::optional<qint64> runningEngine, const EnginePaths& paths)
{
    if (!runningEngine || *runningEngine > 35) {
        const QString data = paths.dataFile(name);
        if (NVNamespace::isRegularFile(data))
            return data;
    }
    return paths.file(name);
}

QString dataFile(const QString& name)
{
    return dataFile(name, RunningEngine::shared().version());
}

std::optional<QByteArray> read(const QString& path)
{
    return FileRead::capped(path, kMaxBytes);
}

std::optional<QString> text(const QString& path)
{
    const auto bytes = read(path);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = decode(*bytes);
    if (decode.hasError())
        return std::nullopt;
    return out;
}

std::optional<QJsonObject> object(const QString& path)
{
    const auto bytes = read(path);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace nv::EngineFile
