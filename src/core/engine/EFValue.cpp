#include "core/engine/EFValue.h"

#include <cmath>

namespace nv::EFValue {

std::optional<qint64> whole(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double cut = std::trunc(value);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (cut < -9223372036854775808.0 || cut >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(cut);
}

std::optional<QDateTime> epochDate(double seconds)
{
    constexpr double kFirst = -62135596800.0; // 0001-01-01T00:00:00Z
    constexpr double kLast = 253402300799.0;  // 9999-12-31T23:59:59Z
    if (!std::isfinite(seconds) || seconds < kFirst || seconds > kLast)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

} // namespace nv::EFValue
