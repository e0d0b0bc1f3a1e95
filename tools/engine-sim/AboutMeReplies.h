// The stand-in's about-me facts and other-apps switch, held in memory:
// "about-me" reads them, or changes "birth_year", "city" and "contact_phone"
// (an empty value clears one; a birth year under 18 is refused as
// "adults_only"), from engine 60; "other-apps" takes "on" from engine 59 and
// refuses it as "adults_only" while the stored birth year is under 18.
#pragma once

#include "tools/engine-sim/EngineSim.h"

namespace nv::sim {

void installAboutMeReplies(EngineSim& sim);

} // namespace nv::sim
