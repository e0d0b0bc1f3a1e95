// The stop-friend notice as the engine reports it: whether it exists for the
// account, whether a friend may be named now, whether notices go out, the
// named friend (who gets an e-mail from the server when protection stops)
// and the server's lines about it.
#pragma once

#include "core/growth/NVTextLine.h"

#include <QJsonObject>
#include <QMap>

#include <optional>

namespace nv {

struct NVStopFriend {
    struct Friend {
        QString status = QStringLiteral("invited");
        QString email; // never empty; the server masks it
        QString name;  // may be empty
        bool operator==(const Friend&) const = default;
    };

    bool enabled = false;
    bool friendAvailable = false;
    bool noticesOn = true;
    std::optional<Friend> friend_;
    std::optional<NVTextLine> friendLine;
    QMap<QString, NVTextLine> texts;

    // The reply of any of the three stop-friend operations; nothing when it
    // says it failed, or says neither "ok" nor "enabled".
    static std::optional<NVStopFriend> fromJson(const QJsonObject& json);

    // The server's text of that name, else the catalog's `fallback`.
    QString text(const QString& name, const QString& fallback, const QString& language) const;

    bool operator==(const NVStopFriend&) const = default;
};

} // namespace nv
