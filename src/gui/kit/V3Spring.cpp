/*
 * Evaluates the spring in closed form, so any moment can be asked for in any order and no state is
 * kept between calls.
 */
#include "gui/kit/V3Spring.h"

#include <algorithm>
#include <cmath>

namespace nv {

double V3Spring::at(double seconds) const
{
    if (seconds <= 0)
        return 0;
    const double w = 2 * M_PI / response;
    // A damping of 1 would make wd zero, and it is divided by below. settle() clamps alike, so
    // both describe the same spring.
    const double z = std::clamp(damping, 0.05, 0.999);
    const double wd = w * std::sqrt(1 - z * z);
    return 1 - std::exp(-z * w * seconds) * (std::cos(wd * seconds) + z * w / wd * std::sin(wd * seconds));
}

double V3Spring::settle() const
{
    // Solves exp(-z * w * t) = 1/200 for t: the default values give 5.298 / 9.048, about 0.586 s,
    // so settleMs() is 586.
    return std::log(200.0) / (std::clamp(damping, 0.05, 0.999) * 2 * M_PI / response);
}

int V3Spring::settleMs() const
{
    return int(std::ceil(settle() * 1000));
}

double V3Spring::over(double progress) const
{
    // Ends exactly at 1, where at() would still be a trace off.
    return progress >= 1 ? 1 : at(progress * settle());
}

} // namespace nv
