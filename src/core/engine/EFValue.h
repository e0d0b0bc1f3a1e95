// Turns numbers read from engine replies and files into whole numbers and
// dates, refusing what does not fit: a value that is not finite or lies outside
// the target's range reads as absent instead of becoming undefined behaviour.
#pragma once

#include <QDateTime>

#include <optional>

namespace nv::EFValue {

// Cut toward zero; nothing when not finite or outside the signed 64-bit range.
std::optional<qint64> whole(double value);
// That many seconds (fractions kept to the millisecond) after 1970-01-01 UTC;
// nothing when not finite or outside the years 1 to 9999.
std::optional<QDateTime> epochDate(double seconds);

} // namespace nv::EFValue
