/*
 * Works out an age from the birth years on record, then walks the ads once, so the first one that
 * passes both tests wins.
 */
#include "core/growth/NVHouseAdPick.h"

#include <algorithm>

namespace nv::NVHouseAdPick {

qint64 age(const std::optional<qint64>& setupYear, const std::optional<qint64>& aboutYear, int currentYear)
{
    const std::optional<qint64> year = setupYear ? setupYear : aboutYear;
    return year ? qint64(currentYear) - *year : kAgeWithoutYear;
}

std::optional<NVHouseAd> pick(const Inputs& in)
{
    if (!in.online || !in.enabled)
        return std::nullopt;
    const qint64 base = in.minAge.value_or(0);
    for (const NVHouseAd& ad : in.ads) {
        if (in.hidden.contains(ad.id))
            continue;
        // With base 13, the ad's own 18 and age 16 the bar is 18, so the ad is passed over; a
        // negative minimum counts as 0.
        if (std::max({qint64(0), base, ad.minAge.value_or(0)}) <= in.age)
            return ad;
    }
    return std::nullopt;
}

} // namespace nv::NVHouseAdPick
