// Times and numbers in the engine's files. The engine writes seconds since
// 1970 as JSON numbers; a value that is not finite or lies outside what a date
// can hold reads as absent, so it never reaches a clock text or arithmetic.
#pragma once

#include <QDateTime>
#include <QJsonValue>

#include <optional>

namespace nv::EngineTime {

// The last second of year 9999.
inline constexpr double kLatest = 253402300799.0;

// Finite and between 1970 and the end of year 9999.
bool isTime(double seconds);
// The moment, in UTC, with millisecond precision; nothing when not a time.
std::optional<QDateTime> date(double seconds);
double seconds(const QDateTime& date);

// A JSON number (never a text) that is finite.
std::optional<double> number(const QJsonValue& value);
// A JSON number that is a time.
std::optional<double> time(const QJsonValue& value);

// A whole number for counts: fractions drop toward zero; nothing when not
// finite or beyond the 64-bit range.
std::optional<qint64> whole(double value);

// a + b, stopping at the 64-bit limits rather than wrapping.
qint64 saturatingAdd(qint64 a, qint64 b);

} // namespace nv::EngineTime
