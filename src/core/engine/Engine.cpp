#include "core/engine/Engine.h"

#include "core/base/Clock.h"
#include "core/base/EnginePaths.h"
#include "core/engine/EngineKeyring.h"
#include "core/engine/EngineWire.h"
#include "core/engine/RunningEngine.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcEngine, "norvale.engine")

namespace nv::Engine {

namespace {

// The first version whose engine opens sealed requests.
constexpr qint64 kFirstSealingVersion = 34;

void logRefusal(const EngineChannel::Refusal& refusal, quint16 port)
{
    using Kind = EngineChannel::Refusal::Kind;
    if (refusal.kind != Kind::NotRoot && refusal.kind != Kind::NoProof)
        return;
    qCWarning(lcEngine).noquote() << QStringLiteral("Norvale: something other than the engine is answering on 127.0.0.1:")
            + QString::number(port) + QStringLiteral(" (") + refusal.name()
            + QStringLiteral("); nothing was sent to it in clear and its answer is ignored.");
}

QString url(const QString& host, const QString& action, const QString& query)
{
    return QStringLiteral("http://") + host + EngineWire::commandPath + action + u'?' + query;
}

} // namespace

const QString Text::noAnswer = QStringLiteral("The engine did not answer. Is Norvale running?");
const QString Text::notAuthorised = QStringLiteral("Not authorised (app token missing — update the engine in Settings).");
const QString Text::limitOutdated = QStringLiteral(
    "The engine on this computer is older than the app and can't change the limit yet — update it in Settings.");
const QString Text::done = QStringLiteral("Done.");
const QString Text::failed = QStringLiteral("Failed.");

QString Text::unexpectedReply(qint64 status)
{
    return QStringLiteral("Unexpected reply from the engine (HTTP ") + QString::number(status) + QStringLiteral(").");
}

qint64 installedEngineVersion()
{
    return EngineKeyring::shared().current(EnginePaths::current()).version;
}

qint64 versionFromText(const QString& text)
{
    const qsizetype start = !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    if (start == text.size())
        return 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return 0;
    }
    bool ok = false;
    const qint64 version = text.toLongLong(&ok, 10);
    return ok ? version : 0;
}

EngineChannel::Items controlItems(const Items& items)
{
    EngineChannel::Items list;
    list.append({QStringLiteral("fmt"), QStringLiteral("json")});
    // QMap keeps its keys in ascending order, and our names are ASCII.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it.key() != u"t")
            list.append({it.key(), it.value()});
    }
    return list;
}

std::optional<RawReply> rawProxyGET(const QString& action, const Items& items, const QString& host, int timeout)
{
    const EnginePaths paths = EnginePaths::current();
    EngineKeyring& keyring = EngineKeyring::shared();
    const EngineKeyring::Entry engine = keyring.current(paths);
    const QString& token = engine.token;
    EngineChannel::Items list = controlItems(items);
    const auto report = [port = paths.port](const EngineChannel::Refusal& r) { logRefusal(r, port); };

    if (!token.isEmpty() && engine.version >= kFirstSealingVersion) {
        const auto ts = qint64(std::floor(Clock::nowSeconds()));
        const auto sealed = EngineChannel::seal(action, host, list, engine.keys, ts);
        if (!sealed)
            return std::nullopt;
        const auto reply = EngineChannel::get(url(host, action, sealed->query), host, paths.port, timeout, false, report);
        if (!reply)
            return std::nullopt;
        if (!EngineChannel::proofValid(*reply, sealed->nonce, engine.keys)) {
            // The engine may have a new token: read it again next time.
            keyring.drop();
            report(EngineChannel::Refusal::noProof());
            return std::nullopt;
        }
        if (reply->status == 403)
            keyring.drop();
        return RawReply{reply->status, reply->body};
    }

    list.removeIf([](const auto& item) { return item.first == u"t"; });
    if (!token.isEmpty())
        list.append({QStringLiteral("t"), token});
    const auto reply = EngineChannel::get(url(host, action, EngineChannel::form(list)), host, paths.port, timeout, true, report);
    if (!reply)
        return std::nullopt;
    if (reply->status == 403)
        keyring.drop();
    return RawReply{reply->status, reply->body};
}

EngineResult control(const QString& action, const Items& items, const QString& platform, int timeout)
{
    const bool ping = action == u"ping";
    const QString host = platform == u"ig" ? EngineWire::instagramHost : EngineWire::youtubeHost;
    const auto raw = rawProxyGET(action, items, host, timeout);
    const EngineResult result = controlFrom(action, raw);
    if (ping) {
        // A ping's answer always carries its object when it had one.
        const std::optional<QJsonObject> json = result.reply ? std::optional(result.reply->json) : std::nullopt;
        RunningEngine::shared().setVersion(raw && raw->status == 200 ? RunningEngine::versionFromPing(json)
                                                                     : std::nullopt);
    }
    return result;
}

EngineResult controlFrom(const QString& action, const std::optional<RawReply>& raw)
{
    const bool ping = action == u"ping";
    if (!raw)
        return {false, Text::noAnswer, std::nullopt};

    const QJsonDocument doc = QJsonDocument::fromJson(raw->body);
    const std::optional<QJsonObject> json = doc.isObject() ? std::optional(doc.object()) : std::nullopt;
    if (!json) {
        if (ping)
            return {raw->status == 200, raw->status == 403 ? Text::notAuthorised : Text::unexpectedReply(raw->status), std::nullopt};
        if (raw->status == 403)
            return {false, Text::notAuthorised, std::nullopt};
        return {false, Text::unexpectedReply(raw->status), std::nullopt};
    }

    // Stricter than ControlReply::ok: only a JSON boolean (or 0 and 1) counts.
    const QJsonValue okMember = json->value(QStringLiteral("ok"));
    bool ok = false;
    if (okMember.isBool())
        ok = okMember.toBool();
    else if (okMember.isDouble())
        ok = okMember.toDouble() == 1.0;

    QString output;
    if (json->value(QStringLiteral("message")).isString())
        output = json->value(QStringLiteral("message")).toString();
    else if (json->value(QStringLiteral("error")).isString())
        output = json->value(QStringLiteral("error")).toString();
    else
        output = ok ? Text::done : Text::failed;

    if (action == u"limit" && ok && !json->contains(QStringLiteral("limits")))
        return {false, Text::limitOutdated, std::nullopt};
    return {ok, output, ControlReply{raw->status, *json}};
}

} // namespace nv::Engine
