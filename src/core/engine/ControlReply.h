// One answer of the engine as the typed requests see it: the HTTP status (0 when
// nothing came back) and the reply object, read leniently.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv {

struct AccountError;

struct ControlReply {
    qint64 status = 0;
    QJsonObject json;

    // The object's own "ok", read leniently; the HTTP status plays no part.
    bool ok() const;
    // A snake-case code from "error.code", "code" or an "error" text of that shape.
    std::optional<QString> errorCode() const;
    // A text for people from "error.message", "message" or an "error" text.
    std::optional<QString> serverMessage() const;
    // The top-level member (null included), else the member inside an "error" object.
    std::optional<QJsonValue> value(const QString& key) const;
    // The member when it is an object, else the whole reply object.
    QJsonObject payload(const QString& key) const;

    // A failed reply as an AccountError with its details; `sendingCode` words a
    // rate limit for code requests. Defined with AccountError (core/account).
    AccountError failure(bool sendingCode) const;

    bool operator==(const ControlReply&) const = default;
};

} // namespace nv
