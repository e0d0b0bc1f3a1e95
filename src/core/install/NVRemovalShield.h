// The day of use on which the Today page offers the removal shield.
#pragma once

#include <QString>

namespace nv::NVRemovalShield {

// The number of today's day of use counted from the usage history's first
// day, both "yyyy-MM-dd" keys in UTC: 1 on the first day, and on at most to
// 100,000. A first day that does not read as a date never moves, so one that
// sorts before today counts all the way.
qint64 dayNumber(const QString& firstDay, const QString& today);

} // namespace nv::NVRemovalShield
