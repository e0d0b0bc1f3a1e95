// The account's invitation as the screens share it: the code, the link, the
// server's share message and explanatory lines, and whether it came from the
// invites reply or was built from the referral record when none is at hand.
#pragma once

#include "core/growth/NVTextLine.h"

#include <QJsonObject>
#include <QList>
#include <QUrl>

#include <optional>

namespace nv {

struct NVReferral;

struct NVInviteInfo {
    enum class Source { server, referrals };

    bool enabled = true;
    QString code; // trimmed; 3 to 40 ASCII letters, digits or hyphens
    QUrl link;    // https, or http on loopback
    std::optional<NVTextLine> share;
    QList<NVTextLine> lines; // in the server's order
    Source source = Source::server;

    // The whole invites reply; nothing without a good code and web link.
    static std::optional<NVInviteInfo> fromJson(const QJsonObject& json);
    // The fallback link on the maker's web host; nothing for a code out of shape.
    static std::optional<NVInviteInfo> fromReferral(const NVReferral& referral);

    // What Share and Copy hand on: the server's message, else ours with the bare link.
    QString shareText(const QString& language) const;
    // The link's address without its scheme, as people read it.
    static QString bareLink(const QUrl& link);
    // The code trimmed of blanks and tabs, when it then has the shape of a code.
    static std::optional<QString> shapedCode(const QString& code);

    bool operator==(const NVInviteInfo&) const = default;
};

} // namespace nv
