/*
 * Reads the free-time record from the engine's signed configuration file and works out which
 * choices a category row may offer. The reader goes from path to bytes, to signature, to the
 * "free_time" object, and gives nothing as soon as one step fails. That record is then reduced to
 * a single flag, which filters the full list of choices. A missing record ends as "off" not
 * allowed.
 */
#include "core/setupdesks/NVFreeTimeLevels.h"

#include "core/base/EnginePaths.h"
#include "core/base/FileRead.h"
#include "core/base/NVStudy.h"
#include "core/engine/NVNamespace.h"
#include "core/engine/RunningEngine.h"
#include "core/install/BuildConfig.h"
#include "core/install/NVRelease.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace nv::NVFreeTimeLevels {

namespace {
constexpr qint64 kLastFlatVersion = 35;
} // namespace

QString defaultPath()
{
    const EnginePaths paths = EnginePaths::current();
    const QString nested = paths.dataDir() + QStringLiteral("/data/config.json");
    const auto running = RunningEngine::shared().version();
    // An unknown engine version is treated like a newer one, but the nested file must also exist.
    // Version 35 with a nested file present still gets the flat path, and so does version 36
    // without one.
    if ((!running || *running > kLastFlatVersion) && NVNamespace::isRegularFile(nested))
        return nested;
    return paths.dataFile(QStringLiteral("config.json"));
}

std::optional<QJsonObject> readFreeTime(const QString& path, const QString& keysJSON)
{
    const auto keys = NVRelease::keys(keysJSON);
    if (keys.isEmpty())
        return std::nullopt;
    // Bounded while reading: a larger file is never read whole.
    const auto bytes = FileRead::capped(path, kMaxBytes);
    if (!bytes)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    const QJsonValue jws = doc.object().value(QStringLiteral("jws"));
    if (!jws.isString())
        return std::nullopt;
    // The record is taken from the verified payload alone; fields that stand beside "jws" in the
    // file are not used.
    const auto payload = NVRelease::verifyJWS(jws.toString(), QStringLiteral("nv-config"), keys, kMaxBytes);
    if (!payload || !payload->value(QStringLiteral("free_time")).isObject())
        return std::nullopt;
    return payload->value(QStringLiteral("free_time")).toObject();
}

std::optional<QJsonObject> readFreeTime()
{
    return readFreeTime(defaultPath(), BuildConfig::configKeysJWKS());
}

bool offAllowed(const std::optional<QJsonObject>& freeTime)
{
    if (!freeTime)
        return false;
    if (NVStudy::bool_(freeTime->value(QStringLiteral("off"))) == true
        || NVStudy::bool_(freeTime->value(QStringLiteral("allow_off"))) == true)
        return true;
    for (const QJsonValue& level : freeTime->value(QStringLiteral("levels")).toArray()) {
        if (level.toObject().value(QStringLiteral("mode")) == QStringLiteral("free"))
            return true;
    }
    return false;
}

QList<NVCategoryChoice> choices(bool offAllowed, const NVFreeTimeValue& current)
{
    QList<NVCategoryChoice> out;
    for (const NVCategoryChoice& c : NVCategoryChoice::all()) {
        // Level 0 is the "off" choice. It stays in the list for a category that is already off, so
        // that the row can still show its present value.
        if (c.level != 0 || offAllowed || current.off)
            out << c;
    }
    return out;
}

} // namespace nv::NVFreeTimeLevels
