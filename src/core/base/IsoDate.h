// Day keys "yyyy-MM-dd" written and read digit by digit. The history is keyed
// by them and the refresh pass handles dozens per pass, where going through
// the date formatter and parser cost more than everything else it does.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace nv::IsoDate {

// The same text as date.toString("yyyy-MM-dd"); empty for an invalid date.
QString text(const QDate& date);
// The date of a key of exactly ten characters (four, two and two ASCII digits
// joined by '-'); an invalid date for anything else.
QDate parse(QStringView key);

} // namespace nv::IsoDate
