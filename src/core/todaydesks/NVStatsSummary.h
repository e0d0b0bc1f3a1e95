// What the Today page reads of the statistics summary: the improvement
// figures, the minutes reclaimed and the server's streak. Every figure is
// optional; a summary older than fifteen minutes is not handed out at all.
#pragma once

#include <QString>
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
    qint64 baselineMinutes = 0;
    // The baseline's minutes for the part of the week gone by; the whole
    // baseline once the week is over.
    qint64 expectedMinutes = 0;
    // The week the figure covers in words ("this week so far, since Mon 2 Jun").
    QString period;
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
