#include "app/FocusWiring.h"

#include "app/AppParts.h"
#include "core/focus/FocusDesk.h"
#include "core/protection/GuardState.h"

namespace nv::FocusWiring {

void wire(AppParts& parts)
{
    // The tray's focus row is current with no page up; the desk takes the
    // store's reading of the state file rather than reading it again.
    GuardState& guard = parts.guard;
    QObject::connect(&guard, &GuardState::refreshed, &FocusDesk::shared(), [&guard] {
        FocusDesk::shared().refresh(guard.account().linked, false, guard.stateReading().value_or(QJsonObject()));
    });
}

} // namespace nv::FocusWiring
