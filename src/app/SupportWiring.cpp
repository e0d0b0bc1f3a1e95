#include "app/SupportWiring.h"

#include "app/AppParts.h"
#include "core/install/Updater.h"
#include "core/support/Feedback.h"

namespace nv::SupportWiring {

void wire(AppParts&)
{
    // Feedback that found no connection goes out again with each round that may reach the server.
    QObject::connect(&Updater::shared(), &Updater::serverRound, &Feedback::shared(),
                     [] { Feedback::shared().retryQueued(); });
}

} // namespace nv::SupportWiring
