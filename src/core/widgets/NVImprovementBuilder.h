// The short duration text of the improvement figures ("25 min", "2 h",
// "1 h 5 min") in a language, shared by every screen that speaks of time won back.
#pragma once

#include <QString>

namespace nv::NVImprovementBuilder {

// Seconds rounded to whole minutes, halves away from zero; negative, or not
// a number, counts as 0.
QString duration(double seconds, const QString& language);

} // namespace nv::NVImprovementBuilder
