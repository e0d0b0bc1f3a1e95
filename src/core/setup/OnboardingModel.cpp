/*
 * Holds one process-wide flag; setting it to the value it already has emits no signal.
 */
#include "core/setup/OnboardingModel.h"

namespace nv {

OnboardingModel& OnboardingModel::shared()
{
    static OnboardingModel model;
    return model;
}

void OnboardingModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
}

} // namespace nv
