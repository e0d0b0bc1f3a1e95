// Measures the first run in memory: when it began, how many presses it took,
// and when (after how many presses) the install step was reached. Never
// stored, sent or shown.
#pragma once

#include <QDateTime>

#include <optional>

namespace nv {

struct NVSetupStopwatch {
    std::optional<QDateTime> startedAt;
    qint64 presses = 0; // raised by the owner, one per counted press
    std::optional<QDateTime> reachedInstallAt;
    std::optional<qint64> pressesToInstall;

    bool operator==(const NVSetupStopwatch&) const = default;

    // The first call wins for both.
    void start(const QDateTime& at)
    {
        if (!startedAt)
            startedAt = at;
    }
    void reachInstall(const QDateTime& at)
    {
        if (reachedInstallAt)
            return;
        reachedInstallAt = at;
        pressesToInstall = presses;
    }
};

} // namespace nv
