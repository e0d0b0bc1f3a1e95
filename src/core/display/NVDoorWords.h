// The short weekday name in the later door's line: Hindi when the interface
// is in Hindi (with Latin digits), English ("Mon") in every other language.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace nv::NVDoorWords {

QString weekday(const QDateTime& date, const QString& language, const QTimeZone& zone = QTimeZone::systemTimeZone());
// In the current interface language.
QString weekday(const QDateTime& date);

} // namespace nv::NVDoorWords
