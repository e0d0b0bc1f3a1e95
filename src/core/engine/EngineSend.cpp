/*
 * Sends one raw request and reads its answer as a ControlReply, without noting refusals itself.
 */
#include "core/engine/EngineSend.h"

#include <QJsonDocument>

namespace nv::Engine {

ControlReply replyOf(const std::optional<RawReply>& raw)
{
    if (!raw)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(raw->body);
    // The status outlives an unusable body: a 403 with an HTML page gives 403 and an empty object.
    return {raw->status, doc.isObject() ? doc.object() : QJsonObject()};
}

ControlReply send(const QString& action, const Items& items, const QString& host, int timeout)
{
    return replyOf(rawProxyGET(action, items, host, timeout));
}

} // namespace nv::Engine
