// The engine's picture of Deep Focus as its "deep" replies carry it: whether
// a session runs, the session as the server reports it, the engine's own
// session id, whether the engine reaches the server, the sites kept open and
// the tips already seen. Read leniently; anything unreadable stays empty.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct V3DeepSession {
    QString id;
    QString status; // "active", "done", "broken", "freed" or "cancelled"
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> endsAt;
    std::optional<QDateTime> cancelUntil;
    std::optional<QDateTime> slowExitAt;
    std::optional<QDateTime> localExitEndsAt;
    std::optional<bool> paidPayable;
    std::optional<QString> paidReason;
    std::optional<QString> slowMode; // "on", "auto" or "off"
    std::optional<bool> slowAvailable;
    std::optional<QString> slowReason;
    qint64 holdSeconds = 0;
    qint64 waitMinutes = 0;
    std::optional<qint64> feeMinor;

    // None unless `json` is an object with an id.
    static std::optional<V3DeepSession> fromJson(const QJsonValue& json);

    bool operator==(const V3DeepSession&) const = default;
};

struct V3DeepState {
    bool active = false;
    std::optional<V3DeepSession> session;
    std::optional<QString> engineId;
    bool offline = false;
    std::optional<QDateTime> reconnectAt;
    QStringList allowedSites;
    QStringList tips;
    std::optional<QDateTime> untilAt;
    std::optional<QDateTime> localEndAt;

    // Always gives a state; the empty one for an empty reply.
    static V3DeepState fromReply(const QJsonObject& reply);

    bool operator==(const V3DeepState&) const = default;
};

} // namespace nv
