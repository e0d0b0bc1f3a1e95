// One Deep Focus length on offer, in whole minutes; 0 is until the next
// 07:00 local time.
#pragma once

#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace nv {

struct V3Duration {
    qint64 minutes = 0;

    // "Until 07:00", whole hours, hours and minutes, or minutes.
    QString label(const V3Words& w) const;
    // For the until-07:00 length, the morning's date when it is not today.
    std::optional<QString> dayLine(const V3Words& w, const QDateTime& now, const QTimeZone& tz) const;
    QDateTime end(const QDateTime& now, const QTimeZone& tz) const;

    bool operator==(const V3Duration&) const = default;
};

} // namespace nv
