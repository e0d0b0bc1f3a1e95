/*
 * Copies a "deep" reply field by field into plain values, with `fromReply` handing the nested
 * session to `V3DeepSession::fromJson`. A bad field costs only itself, except the session's id,
 * without which the whole session is dropped. Where the type is optional, an absent value stays
 * apart from false or zero.
 */
#include "core/focus/V3DeepState.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>

namespace nv {

namespace {

// Lists from outside are capped; no engine keeps more sites or tips than this.
constexpr qsizetype kMaxListItems = 500;

// Gives an empty list when the value is not an array. Elements that are not readable as text are
// skipped and do not count towards the cap, so 600 good entries yield the first 500 in their
// order.
QStringList texts(const QJsonValue& value)
{
    QStringList out;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& element : array) {
        if (out.size() >= kMaxListItems)
            break;
        if (const auto text = JSONRead::string(element))
            out.append(*text);
    }
    return out;
}

} // namespace

std::optional<V3DeepSession> V3DeepSession::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    const auto id = JSONRead::string(o.value(QStringLiteral("id")));
    // The id is the one field a session cannot do without; a missing status, by contrast, just
    // becomes an empty text.
    if (!id)
        return std::nullopt;
    V3DeepSession s;
    s.id = *id;
    s.status = JSONRead::string(o.value(QStringLiteral("status"))).value_or(QString());
    s.startedAt = JSONRead::date(o.value(QStringLiteral("started_at")));
    s.endsAt = JSONRead::date(o.value(QStringLiteral("ends_at")));
    s.cancelUntil = JSONRead::date(o.value(QStringLiteral("cancel_until")));
    s.slowExitAt = JSONRead::date(o.value(QStringLiteral("slow_exit_at")));
    s.localExitEndsAt = JSONRead::date(o.value(QStringLiteral("local_exit_ends_at")));
    // Left empty when the reply does not say, so callers can tell "not payable" from "not known".
    s.paidPayable = JSONRead::bool_(o.value(QStringLiteral("paid_payable")));
    s.paidReason = JSONRead::string(o.value(QStringLiteral("paid_reason")));
    s.slowMode = JSONRead::string(o.value(QStringLiteral("slow_mode")));
    s.slowAvailable = JSONRead::bool_(o.value(QStringLiteral("slow_available")));
    s.slowReason = JSONRead::string(o.value(QStringLiteral("slow_reason")));
    // A missing length reads as 0, which `SlowHold::fresh` raises to one second.
    s.holdSeconds = JSONRead::int_(o.value(QStringLiteral("hold_seconds"))).value_or(0);
    s.waitMinutes = JSONRead::int_(o.value(QStringLiteral("wait_minutes"))).value_or(0);
    // Kept optional, so a fee of 0 differs from no fee given.
    s.feeMinor = JSONRead::int_(o.value(QStringLiteral("fee_minor")));
    return s;
}

V3DeepState V3DeepState::fromReply(const QJsonObject& reply)
{
    V3DeepState state;
    state.active = JSONRead::bool_(reply.value(QStringLiteral("active"))).value_or(false);
    // Read independently of `active`: a reply can say active and still leave no session here, so a
    // reader has to check both.
    state.session = V3DeepSession::fromJson(reply.value(QStringLiteral("session")));
    state.engineId = JSONRead::string(reply.value(QStringLiteral("engine_id")));
    state.offline = JSONRead::bool_(reply.value(QStringLiteral("offline"))).value_or(false);
    state.reconnectAt = JSONRead::date(reply.value(QStringLiteral("reconnect_at")));
    state.allowedSites = texts(reply.value(QStringLiteral("allowed_sites")));
    state.tips = texts(reply.value(QStringLiteral("tips")));
    state.untilAt = JSONRead::date(reply.value(QStringLiteral("until_at")));
    state.localEndAt = JSONRead::date(reply.value(QStringLiteral("local_end_at")));
    return state;
}

} // namespace nv
