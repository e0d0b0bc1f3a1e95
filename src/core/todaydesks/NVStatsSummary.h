// What the Today page reads of the statistics summary: the improvement
// figures, the minutes reclaimed and the server's streak. Every figure is
// optional; a summary older than fifteen minutes is not handed out at all.
#pragma once

#include <QtGlobal>

#include <optional>

namespace nv {

struct NVImprovement {
    std::optional<qint64> wonBackWeekSeconds;
    std::optional<qint64> thisWeekSeconds;
    std::optional<qint64> lastWeekSeconds;
    std::optional<qint64> firstWeekDay;
    std::optional<qint64> wonBackTodaySeconds;
    bool operator==(const NVImprovement&) const = default;
};

struct NVReclaimed {
    qint64 reclaimedMinutes = 0;
    bool operator==(const NVReclaimed&) const = default;
};

struct NVStatsSummary {
    std::optional<NVImprovement> improvement;
    std::optional<NVReclaimed> reclaimed;
    std::optional<qint64> streak;
    std::optional<qint64> daysOnTrack;
    bool operator==(const NVStatsSummary&) const = default;
};

} // namespace nv
