#include "app/FocusWiring.h"

#include "app/AppParts.h"
#include "core/focus/FocusDesk.h"
#include "core/protection/GuardState.h"
#include "gui/shell/AppDelegate.h"

#include <limits>

namespace nv::FocusWiring {

void wire(AppParts& parts)
{
    // The tray's focus row is current with no page up; the desk takes the
    // store's reading of the state file rather than reading it again.
    GuardState& guard = parts.guard;
    QObject::connect(&guard, &GuardState::refreshed, &FocusDesk::shared(), [&guard] {
        FocusDesk::shared().refresh(guard.account().linked, false, guard.stateReading().value_or(QJsonObject()));
    });
    // Deep-focus addresses offer the lengths of the desk's price list, once it has one.
    AppDelegate::offeredDeepLengths = [] { return offeredLengths(FocusDesk::shared().pricing()); };
}

std::optional<QList<int>> offeredLengths(const std::optional<V3Pricing>& pricing)
{
    if (!pricing)
        return std::nullopt;
    QList<int> lengths;
    for (const qint64 minutes : pricing->deepDurations) {
        if (minutes > 0 && minutes <= std::numeric_limits<int>::max())
            lengths << int(minutes);
    }
    return lengths;
}

} // namespace nv::FocusWiring
