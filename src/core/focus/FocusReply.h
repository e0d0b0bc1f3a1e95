// The one answer of every focus request: the reply's own "ok", its refusal
// code and message, and the whole reply object. An engine that did not answer
// reads as "engine_unreachable" with a fixed sentence.
#pragma once

#include "core/engine/ControlReply.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct FocusReply {
    bool ok = false;
    std::optional<QString> code;
    std::optional<QString> message;
    QJsonObject json;

    static const QString kUnreachable;
    static const QString kUnreachableMessage;

    static FocusReply from(const ControlReply& reply);
    static FocusReply unreachable();
    // A refusal made on this machine: the code, no message, an empty object.
    static FocusReply refusal(const QString& code);

    // The member at the top level, else inside an "error" object.
    std::optional<QJsonValue> value(const QString& key) const;

    bool operator==(const FocusReply&) const = default;
};

} // namespace nv
