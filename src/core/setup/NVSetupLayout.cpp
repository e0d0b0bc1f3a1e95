/*
 * Turns a slider position into a level from 0 to 5.
 */
#include "core/setup/NVSetupLayout.h"

#include <algorithm>
#include <cmath>

namespace nv::NVSetupLayout {

qint64 level(double position)
{
    // NaN has to leave here, because converting it to an integer is undefined. Position 0.5 gives
    // level 3.
    if (std::isnan(position) || position >= 0.9999)
        return 5;
    return std::clamp<qint64>(qint64(std::floor(6 * std::max(position, 0.0))), 0, 5);
}

} // namespace nv::NVSetupLayout
