#include "core/display/NVSeconds.h"

#include <algorithm>
#include <cmath>

namespace nv::NVSeconds {

namespace {
constexpr double kSpan = 1e11; // about 3,000 years, far inside qint64 milliseconds
}

QDateTime after(const QDateTime& from, double seconds)
{
    if (!std::isfinite(seconds))
        seconds = 0;
    seconds = std::clamp(seconds, -kSpan, kSpan);
    return from.addMSecs(qint64(std::llround(seconds * 1000.0)));
}

double between(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    return double(a.msecsTo(b)) / 1000.0;
}

std::optional<qint64> whole(double value)
{
    // 2^63 itself is not representable, so compare with the largest double below it.
    if (!std::isfinite(value) || value >= 9.2233720368547748e18 || value < -9.2233720368547758e18)
        return std::nullopt;
    return qint64(value);
}

} // namespace nv::NVSeconds
