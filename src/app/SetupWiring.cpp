/*
 * Compares each GuardState refresh with the one before: an engine that starts to run while the
 * window is visible gets the pending setup answers, and an account that loses its link makes the
 * SetupDesk handle the sign-out.
 */
#include "app/SetupWiring.h"

#include "app/AppParts.h"
#include "app/MainWindow.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/SetupDesk.h"

namespace nv::SetupWiring {

void wire(AppParts& parts)
{
    GuardState& guard = parts.guard;
    MainWindow& window = *parts.window;
    const auto handOver = [&guard] { SetupDesk::shared().handOverIfPending(guard.installed() && guard.engineRunning()); };
    // running and linked live inside the lambda from one refresh to the next. Both start false, so
    // an engine already up at the first refresh counts as a start, while an unlinked account does
    // not count as a sign-out.
    QObject::connect(&guard, &GuardState::refreshed, &guard,
                     [&guard, &window, handOver, running = false, linked = false]() mutable {
                         const bool nowRunning = guard.installed() && guard.engineRunning();
                         if (nowRunning && !running && window.isVisible())
                             handOver();
                         running = nowRunning;
                         if (linked && !guard.account().linked)
                             SetupDesk::shared().signedOut();
                         linked = guard.account().linked;
                     });
}

} // namespace nv::SetupWiring
