// One day of the engine's usage history: seconds on each site, blocked
// openings, the limits recorded that day and what marked the day as over.
#pragma once

#include "core/widgets/NVOnTrack.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct DayUsage {
    // The day key, "yyyy-MM-dd".
    QString id;
    // Weekday, day and month in the user's locale, for example "Sun 29 Mar".
    QString label;
    double yt = 0;
    double ig = 0;
    double vert = 0;
    qint64 blocked = 0;
    std::optional<double> limit;
    std::optional<double> ytLimit;
    std::optional<double> igLimit;
    bool flaggedOver = false;
    bool protectionOff = false;
    bool paid = false;
    bool paidScroll = false;

    bool operator==(const DayUsage&) const = default;

    // One entry of the state file's "history" (an empty object for a day
    // without one). Numbers may come as text; flags must be JSON booleans.
    static DayUsage from(const QString& id, const QString& label, const QJsonObject& entry);

    // Each site's cap: the day's own limit, else the given one (Instagram's
    // falling back to YouTube's).
    double ytCap(double daily) const;
    double igCap(double daily, std::optional<double> igDaily) const;
    // Within the limit: each site strictly below its cap and the day not
    // flagged over, so a day used up to its cap exactly is not within. The
    // week's good days, yesterday's verdict and the marks of each day count
    // with this; the streak and the days on track count with the on-track
    // rule instead, which allows a minute past the cap (onTrackDay).
    bool within(double daily, std::optional<double> igDaily) const;

    // The day as the on-track rules see it.
    NVOnTrack::Day onTrackDay() const;
};

} // namespace nv
