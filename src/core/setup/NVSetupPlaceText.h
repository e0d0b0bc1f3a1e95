// How a place answer reads: one line for the screen, a label for screen
// readers. Country names are English whatever the interface language.
#pragma once

#include "core/setup/NVSetupPlace.h"

#include <QString>

namespace nv::NVSetupPlaceText {

// "Not set", "Rather not say", or the country's name, then " · " and the
// region's name when one is chosen.
QString shown(const NVSetupPlace& place);
// "Where you live: " then the country, a comma and the region, or the shown line.
QString spoken(const NVSetupPlace& place);
} // namespace nv::NVSetupPlaceText
