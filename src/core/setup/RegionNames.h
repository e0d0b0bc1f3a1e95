// Region names and name order from ICU's locale data (Qt 6.4 knows English
// territory names only). Locales are BCP 47 tags ("en", "de-DE").
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nv::RegionNames {

// The display name of a two-letter region code in the locale, or the code
// itself when the locale data has none.
QString name(const QString& code, const QString& locale);

// The positions of `names` in ascending order of the locale's collation,
// case-insensitive; `numeric` compares runs of digits as numbers. Stable.
QList<qsizetype> order(const QStringList& names, const QString& locale, bool numeric);

// The locale the user runs the application in, as a BCP 47 tag.
QString systemLocale();

} // namespace nv::RegionNames
