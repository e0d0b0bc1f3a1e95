// Counts bad health reports in a row, once per report however often the same
// report is read, so that a fault other than a dead proxy only alarms when two
// reports in a row show it. A dead proxy alarms at once.
#pragma once

#include "core/protection/Health.h"

#include <QDateTime>

#include <optional>

namespace nv {

struct NVHealthDebounce {
    // The `checked` time of the last report counted.
    std::optional<QDateTime> lastChecked;
    int badInARow = 0;

    bool operator==(const NVHealthDebounce&) const = default;

    void note(const std::optional<Health>& health);
    bool alarm(const std::optional<Health>& health, double now) const;
};

} // namespace nv
