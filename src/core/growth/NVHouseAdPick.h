// Which house ad, if any, the card shows: only online with house ads on, the
// first ad in the server's order that the person did not hide and is old
// enough for (the engine's minimum age and the ad's own, whichever is more).
// Without a birth year the person counts as 18.
#pragma once

#include "core/growth/NVHouseAd.h"

#include <QList>
#include <QSet>

#include <optional>

namespace nv::NVHouseAdPick {

inline constexpr qint64 kAgeWithoutYear = 18;

// The setup answers' birth year wins over the about-me record's.
qint64 age(const std::optional<qint64>& setupYear, const std::optional<qint64>& aboutYear, int currentYear);

struct Inputs {
    bool online = false;
    bool enabled = false;
    std::optional<qint64> minAge;
    QList<NVHouseAd> ads;
    QSet<QString> hidden;
    qint64 age = kAgeWithoutYear;
};

std::optional<NVHouseAd> pick(const Inputs& inputs);

} // namespace nv::NVHouseAdPick
