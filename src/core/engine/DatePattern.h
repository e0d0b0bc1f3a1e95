// Dates written with a Unicode date pattern ("d MMMM yyyy", "HH:mm") in the
// en_GB locale and the system's time zone, the way the engine-feature texts
// are worded whatever the interface language. Belongs with NVFormat's fixed
// formatters once those take a caller's pattern.
#pragma once

#include <QDateTime>
#include <QString>

namespace nv::DatePattern {

// A new formatter for each call.
QString format(const QDateTime& date, const QString& pattern);

} // namespace nv::DatePattern
