/*
 * Accepts only the matching JSON type, with no conversion: 3.0 gives 3, while 3.5, the text "3"
 * and true give no integer.
 */
#include "core/base/NVStudy.h"

#include <cmath>

namespace nv::NVStudy {

std::optional<bool> bool_(const QJsonValue& v)
{
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

std::optional<qint64> int_(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) >= 9e15)
        return std::nullopt;
    return qint64(d);
}

} // namespace nv::NVStudy
