/*
 * Converts the engine channel's ControlReply into the form the focus code reads.
 */
#include "core/focus/FocusReply.h"

const QString nv::FocusReply::kUnreachable = QStringLiteral("engine_unreachable");
const QString nv::FocusReply::kUnreachableMessage = QStringLiteral("The engine did not answer. Is Norvale running?");

namespace nv {

FocusReply FocusReply::from(const ControlReply& reply)
{
    // Status 0 is read as no answer: code and message become the fixed pair, but whatever object
    // came along is kept.
    if (reply.status == 0) {
        FocusReply r = unreachable();
        r.json = reply.json;
        return r;
    }
    return {reply.ok(), reply.errorCode(), reply.serverMessage(), reply.json};
}

FocusReply FocusReply::unreachable()
{
    return {false, kUnreachable, kUnreachableMessage, {}};
}

FocusReply FocusReply::refusal(const QString& code)
{
    return {false, code, std::nullopt, {}};
}

std::optional<QJsonValue> FocusReply::value(const QString& key) const
{
    // The object is wrapped in a ControlReply again to reuse its lookup; FocusReply does not keep
    // the original status.
    return ControlReply{200, json}.value(key);
}

} // namespace nv
