/*
 * Asks the engine for the location, a country's regions and an audience's preset table, and turns
 * each reply into a value or nothing. All requests share one helper that fixes the action and the
 * host. A table passes the general reply test first and then has to match the audience it was
 * asked for. No function here compares the engine's version with kFirstFactsVersion, so that
 * choice rests with the caller.
 */
#include "core/setupdesks/EngineSetupFacts.h"

#include "core/engine/EngineSend.h"
#include "core/engine/EngineWire.h"
#include "core/setupdesks/EngineSetup.h"

#include <QJsonArray>

namespace nv::Engine {

namespace {
constexpr int kFactsTimeout = 10;
constexpr int kFactsTableTimeout = 8;

ControlReply config(Items items, int timeout)
{
    return send(QStringLiteral("config"), items, EngineWire::youtubeHost, timeout);
}

std::optional<QString> text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}
} // namespace

std::optional<NVSetupLocation> setupLocation()
{
    return NVSetupLocation::fromJson(config({{QStringLiteral("op"), QStringLiteral("location")}}, kFactsTimeout).json);
}

std::optional<NVSetupRegions> setupRegions(const QString& country)
{
    const ControlReply reply =
        config({{QStringLiteral("op"), QStringLiteral("regions")}, {QStringLiteral("country"), country}}, kFactsTimeout);
    if (!reply.ok())
        return std::nullopt;
    return NVSetupRegions::fromJson(reply.json, country);
}

std::optional<NVSetupTable> resolvedSetupTable(const NVSetupAudience& audience)
{
    Items items{{QStringLiteral("op"), QStringLiteral("setup")}};
    for (const auto& [name, value] : audience.params())
        items.insert(name, value);
    return resolvedSetupTable(config(items, kFactsTableTimeout), audience);
}

std::optional<NVSetupTable> resolvedSetupTable(const ControlReply& reply, const NVSetupAudience& audience)
{
    auto table = setupTable(reply);
    if (!table)
        return std::nullopt;
    const QJsonValue resolvedFor = reply.json.value(QStringLiteral("audience"));
    // A reply that names an audience must name the one asked for. A reply without one is accepted
    // only when the asked audience is empty, since the table could otherwise be the general one.
    if (resolvedFor.isObject()) {
        const QJsonObject o = resolvedFor.toObject();
        NVSetupAudience got{text(o, "country"), std::nullopt, text(o, "age"), text(o, "gender")};
        const auto region = text(o, "region");
        // A region counts only below its own country: with country "DE", "DE-BY" is taken, while
        // "FR-BY" or "BY" leaves the region empty. The comparison that follows then fails if a
        // region was asked for.
        if (got.country && region && region->startsWith(*got.country + u'-'))
            got.region = region;
        if (got != audience)
            return std::nullopt;
    } else if (!audience.empty()) {
        return std::nullopt;
    }
    const QJsonValue layers = reply.json.value(QStringLiteral("layers"));
    if (layers.isArray()) {
        QStringList ids;
        bool allText = true;
        for (const QJsonValue& v : layers.toArray()) {
            allText = allText && v.isString();
            ids << v.toString();
        }
        if (allText && !audience.layersOK(ids))
            return std::nullopt;
    }
    return table;
}

} // namespace nv::Engine
