// One pass: a timed opening of one site ("yt", "ig" or "vert").
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv {

struct PassInfo {
    QString target;
    QDateTime opensAt;
    QDateTime until;

    bool operator==(const PassInfo&) const = default;

    // "YouTube", "Instagram", "Shorts and Reels", else the target itself.
    QString targetName() const;

    // The engine state's "pass" while it has not ended. A pass that opens
    // later is given too; only its caller decides whether it is open yet.
    // Its fields must be JSON values of their own type and its times real times.
    static std::optional<PassInfo> from(const QJsonValue& value, double now);
};

} // namespace nv
