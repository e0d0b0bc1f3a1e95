// What one row of the Today page's time card says of an area: the value line,
// the used share of today's allowance (no bar when absent) and whether the
// area rests and offers extra time.
#pragma once

#include "core/display/NVSector.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv {

struct TodayTimeValue {
    QString text;
    std::optional<double> share;
    bool extra = false;

    bool operator==(const TodayTimeValue&) const = default;

    static TodayTimeValue of(const NVSector& sector, const QDateTime& now, const QString& language);
    // The allowance in whole minutes, halves away from zero, at least 1.
    static qint64 limitMinutes(double allowanceSeconds);
};

} // namespace nv
