/*
 * Words a place answer for the screen and for screen readers. The spoken form reuses the shown
 * line except when both country and region are known.
 */
#include "core/setup/NVSetupPlaceText.h"

#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupCountries.h"

namespace nv::NVSetupPlaceText {

QString shown(const NVSetupPlace& place)
{
    switch (place.country.kind) {
    case NVSetupPlace::Country::Kind::notSet: return NVSetupCopy::placeNotSet();
    case NVSetupPlace::Country::Kind::ratherNotSay: return NVSetupCopy::ratherNotSay();
    // Only a real code goes on to the name lookup; the other two kinds carry no code and ignore
    // the region.
    case NVSetupPlace::Country::Kind::code: break;
    }
    QString line = NVSetupCountries::englishName(place.country.code);
    if (place.region.kind == NVSetupPlace::Region::Kind::code)
        line += QStringLiteral(" · ") + place.region.name;
    return line;
}

QString spoken(const NVSetupPlace& place)
{
    // With both parts present a comma replaces the dot of the shown line, as in "India, Kerala"
    // against "India · Kerala".
    const bool both = place.country.kind == NVSetupPlace::Country::Kind::code
                   && place.region.kind == NVSetupPlace::Region::Kind::code;
    const QString what = both ? NVSetupCountries::englishName(place.country.code) + QStringLiteral(", ") + place.region.name
                              : shown(place);
    return NVSetupCopy::rowPlace() + QStringLiteral(": ") + what;
}

} // namespace nv::NVSetupPlaceText
