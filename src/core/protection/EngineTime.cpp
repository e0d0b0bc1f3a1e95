/*
 * Checks and converts the engine's numbers before others calculate with them. isTime() is the
 * shared gate for date() and time(), while number() and whole() serve values that need not be
 * times.
 */
#include "core/protection/EngineTime.h"

#include "core/base/WholeNumber.h"

#include <cmath>
#include <limits>

namespace nv::EngineTime {

bool isTime(double seconds)
{
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kLatest;
}

std::optional<QDateTime> date(double seconds)
{
    if (!isTime(seconds))
        return std::nullopt;
    // The isTime check keeps the product far inside 64 bits, so the rounding cannot overflow.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

double seconds(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

std::optional<double> number(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> time(const QJsonValue& value)
{
    const auto v = number(value);
    if (!v || !isTime(*v))
        return std::nullopt;
    return v;
}

std::optional<qint64> whole(double value)
{
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        return std::nullopt;
    // Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2.
    return qint64(std::trunc(value));
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    return WholeNumber::saturatingAdd(a, b);
}

} // namespace nv::EngineTime
