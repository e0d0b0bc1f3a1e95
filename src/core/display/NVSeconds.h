// Seconds as doubles meet time points here, and nowhere else: a count that
// is not finite or lies beyond any real date never becomes an integer
// (converting such a double is undefined), it reads as 0 or is held at the
// edge of the range.
#pragma once

#include <QDateTime>

#include <optional>

namespace nv::NVSeconds {

// A moment `seconds` after `from`; not finite counts as 0, the shift is held
// within ±10^11 s.
QDateTime after(const QDateTime& from, double seconds);
// Seconds from `a` to `b` (negative when `b` is earlier).
double between(const QDateTime& a, const QDateTime& b);
// A whole number for a count from outside, or none when it is not finite or
// does not fit.
std::optional<qint64> whole(double value);

} // namespace nv::NVSeconds
