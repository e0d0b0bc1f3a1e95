// The short lines of the study status: the window now in force and when it
// ends, the next one, the exam day; and the clock and day texts of instants,
// in the user's language with Latin digits.
#pragma once

#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

#include <optional>

namespace nv::NVStudyStatusLine {

// "hi" → "hi_IN@numbers=latn", "en" → "en_GB", else the code with "_" for "-" and "@numbers=latn".
QString formattingLocaleId(const QString& language);
QLocale formattingLocale(const QString& language);
// Every decimal digit of any script as its Latin figure.
QString latinDigits(const QString& text);

QString clock(qint64 t, const QTimeZone& tz);
QString weekday(qint64 t, const QTimeZone& tz, const QString& language);
// "EEE d MMM": the day a pending plan starts.
QString weekdayDay(qint64 t, const QTimeZone& tz, const QString& language);
// "d MMMM yyyy" of a "yyyy-MM-dd" text; any other text unchanged.
QString dayName(const QString& day, const QString& language);
std::optional<QString> make(const QJsonObject& status, const QTimeZone& tz, const QString& language);
std::optional<QString> exam(const QJsonObject& status, const QTimeZone& tz, const QString& language);

} // namespace nv::NVStudyStatusLine
