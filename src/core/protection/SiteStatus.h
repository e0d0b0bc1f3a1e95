// Per-site status from the engine's state file: pure rules over one site's
// counting window, its grants, an open pass and open paid time. A window
// lasts 86,400 seconds from the engine's own start ("ws"); it is the engine's
// counting window, not a calendar day. The engine writes these values as JSON
// numbers and booleans; text in their place counts as missing.
#pragma once

#include "core/protection/LimitSet.h"
#include "core/protection/PassInfo.h"
#include "core/protection/PlatformStatus.h"
#include "core/protection/VerticalsStatus.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>

#include <optional>

namespace nv::SiteStatus {

using Entry = std::optional<QJsonObject>;

// YouTube or Instagram. `limits.daily` is the site's allowance (today's
// limits narrowed with `only`); `pass` is an open pass for this site.
PlatformStatus status(const Entry& platform, const Entry& grant, const std::optional<QDateTime>& paidUntil,
                      const LimitSet& limits, double now, const std::optional<PassInfo>& pass);

// Shorts and Reels, with today's free allowance.
VerticalsStatus verticalsStatus(const Entry& vert, const Entry& grant, double limit, double now,
                                const std::optional<PassInfo>& pass, const std::optional<QDateTime>& paidUntil);

std::optional<PassInfo> passInfo(const QJsonValue& value, double now);

// When the site's open window resets; nothing without an open window.
std::optional<QDateTime> resetDate(const Entry& entry, double now);

// The three sites as one pass of the store publishes them.
struct Sites {
    PlatformStatus yt;
    PlatformStatus ig;
    std::optional<QDateTime> ytResetAt;
    std::optional<QDateTime> igResetAt;
    VerticalsStatus verticals;

    bool operator==(const Sites&) const = default;

    // No state file: every site with its whole allowance.
    static Sites empty(const LimitSet& today);
    // From the state file's top object, today's limits, each target's open
    // paid window end, and now (the local clock, no server offset).
    static Sites from(const QJsonObject& state, const LimitSet& today, const QMap<QString, QDateTime>& paid,
                      double now);
};

} // namespace nv::SiteStatus
