#include "core/install/NVCodeLifetime.h"

#include <cmath>

namespace nv::NVCodeLifetime {

std::optional<Parts> parts(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 1)
        return std::nullopt;
    // Capped at a day first, so the conversion below is always in range.
    const qint64 s = qint64(std::min(*seconds, 86'400.0));
    if (s < 60)
        return Parts{s, Unit::seconds};
    if (s % 3'600 != 0)
        return Parts{s / 60, Unit::minutes};
    return Parts{s / 3'600, Unit::hours};
}

std::optional<QString> words(std::optional<double> seconds)
{
    const auto p = parts(seconds);
    if (!p)
        return std::nullopt;
    const char* unit = p->unit == Unit::seconds ? "second" : p->unit == Unit::minutes ? "minute" : "hour";
    if (p->count == 1)
        return QStringLiteral("1 ") + QLatin1String(unit);
    return QString::number(p->count) + u' ' + QLatin1String(unit) + u's';
}

QString line(std::optional<double> expiresIn)
{
    const auto w = words(expiresIn);
    if (!w)
        return QStringLiteral("It works for 10 minutes.");
    return QStringLiteral("It works for ") + *w + u'.';
}

} // namespace nv::NVCodeLifetime
