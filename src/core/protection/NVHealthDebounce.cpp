#include "core/protection/NVHealthDebounce.h"

#include "core/protection/EngineTime.h"

namespace nv {

void NVHealthDebounce::note(const std::optional<Health>& health)
{
    if (!health) {
        lastChecked.reset();
        badInARow = 0;
        return;
    }
    if (lastChecked && *lastChecked == health->checked)
        return;
    lastChecked = health->checked;
    badInARow = health->isBad() ? badInARow + 1 : 0;
}

bool NVHealthDebounce::alarm(const std::optional<Health>& health, double now) const
{
    if (!health)
        return false;
    // A report dated ahead of the clock has a negative age and counts as fresh.
    if (now - EngineTime::seconds(health->checked) >= Health::kStaleSeconds)
        return false;
    if (!health->proxyUp)
        return true;
    return health->isBad() && badInARow >= 2;
}

} // namespace nv
