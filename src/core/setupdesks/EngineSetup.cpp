/*
 * Sends the setup answers to the engine and fetches its preset table, with one request for each.
 * Both functions check the gate version first, so an engine below version 39 is not asked at all.
 * The test of a table reply stands apart from the request, because the audience lookup in
 * EngineSetupFacts.cpp runs its own replies through it as well.
 */
#include "core/setupdesks/EngineSetup.h"

#include "core/base/JSONRead.h"
#include "core/engine/EngineSend.h"
#include "core/engine/EngineWire.h"
#include "core/setupdesks/EngineRules.h"

#include <cmath>

namespace nv::Engine {

namespace {
constexpr int kProfileTimeout = 35;
constexpr int kTableTimeout = 8;
} // namespace

SetupProfileResult sendSetupProfile(const NVSetupAnswers& answers, const std::optional<QString>& displayName)
{
    if (gateVersion() < kFirstSetupVersion)
        return err(AccountError::make(QStringLiteral("engine_outdated")));
    Items items = answers.profileParams(displayName);
    items.insert(QStringLiteral("op"), QStringLiteral("setup-profile"));
    const ControlReply reply = send(QStringLiteral("account"), items, EngineWire::youtubeHost, kProfileTimeout);
    // The body is read before any failure is looked at, so a reply that parses is returned as a
    // value. The caller still has to test its `saved` flag.
    if (auto read = NVSetupProfileReply::fromJson(reply.json))
        return *read;
    return err(reply.failure(false));
}

std::optional<NVSetupTable> serverSetupTable()
{
    if (gateVersion() < kFirstSetupVersion)
        return std::nullopt;
    return setupTable(send(QStringLiteral("config"), {{QStringLiteral("op"), QStringLiteral("setup")}},
                           EngineWire::youtubeHost, kTableTimeout));
}

std::optional<NVSetupTable> setupTable(const ControlReply& reply)
{
    if (!reply.ok())
        return std::nullopt;
    const auto source = JSONRead::string(reply.json.value(QStringLiteral("source")));
    if (source != u"server" && source != u"cache")
        return std::nullopt;
    const QJsonValue table = reply.json.value(QStringLiteral("table"));
    if (!table.isObject())
        return std::nullopt;
    auto read = NVSetupTable::fromJson(table.toObject());
    const auto version = JSONRead::int_(reply.json.value(QStringLiteral("version")));
    // The reply's version and the table's own must agree: a reply of version 7 around a table of
    // version 6 gives nothing.
    if (!read || !version || *version != read->version)
        return std::nullopt;
    return read;
}

} // namespace nv::Engine
