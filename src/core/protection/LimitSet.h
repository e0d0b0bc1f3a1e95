// The daily limits as the engine holds them. The application never decides a
// limit; it mirrors the engine's limits file (or the limits of a reply to a
// limit command) and falls back, value by value, to the defaults.
#pragma once

#include "core/base/EnginePaths.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace nv {

struct LimitSet {
    struct App {
        double daily = 900;
        std::optional<double> pendingDaily;
        std::optional<QDateTime> pendingAt;
        bool operator==(const App&) const = default;
    };

    // The smaller of the two sites' daily limits.
    double daily = 900;
    // Free Shorts and Reels seconds per day.
    double verticals = 120;
    // A raise of `daily` that waits until `pendingAt`.
    std::optional<double> pendingDaily;
    std::optional<QDateTime> pendingAt;
    App yt;
    App ig;

    bool operator==(const LimitSet&) const = default;

    // "yt", then "ig".
    static const QStringList apps;

    // The engine's limits file: data/limits.json for a running engine that is
    // unknown or at least 36 (when that is a plain file), else limits.json.
    static LimitSet load();
    static LimitSet load(const EnginePaths& paths, std::optional<qint64> runningEngine);
    // As load(), but none while the file lies behind a folder that cannot be
    // reached: the limits read last stay the person's limits.
    static std::optional<LimitSet> read();
    static std::optional<LimitSet> read(const EnginePaths& paths, std::optional<qint64> runningEngine);
    static LimitSet parse(const QJsonObject& json);

    // A copy whose top daily limit and pending raise are Instagram's for "ig"
    // and YouTube's for any other key.
    LimitSet only(const QString& key) const;

    // Today's limits: each site's daily limit through `budget` (the day's
    // adjustment), the top daily limit the smaller of the two.
    LimitSet withBudget(const std::function<double(double)>& budget) const;
};

namespace Limits {

// The daily limits one may choose, in minutes.
inline constexpr std::array<int, 3> choices{5, 10, 15};

// The free Shorts and Reels seconds of the engine state's "rules": its
// "vert_free_seconds" when a whole number from 0 to 120, else 120.
double vertFreeSeconds(const QJsonValue& rules);

} // namespace Limits

} // namespace nv
