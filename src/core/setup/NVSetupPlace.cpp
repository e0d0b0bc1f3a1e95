/*
 * Derives a place from a locale's region, for use before the person has chosen one.
 */
#include "core/setup/NVSetupPlace.h"

#include "core/setup/NVSetupCountries.h"

namespace nv {

NVSetupPlace NVSetupPlace::device(const QString& localeRegion)
{
    const QString code = localeRegion.trimmed().toUpper();
    NVSetupPlace place;
    // An unknown code leaves the default place: country not set, no region.
    if (NVSetupCountries::isCountry(code))
        place.country = Country::of(code);
    return place;
}

} // namespace nv
