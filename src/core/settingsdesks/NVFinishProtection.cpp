#include "core/settingsdesks/NVFinishProtection.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/install/EngineCertificate.h"
#include "core/protection/GuardState.h"

const QString nv::NVFinishProtection::kPendingKey = QStringLiteral("nv.cert.pending");

namespace nv::NVFinishProtection {

Steps liveSteps()
{
    return {[] { return Engine::certificateTrusted(); }, [] { return Engine::trustCertificate().ok; }};
}

void trust(GuardState& state, Steps steps, std::function<void()> done)
{
    inBackground(
        &state, [steps = std::move(steps)] { return steps.trusted() || steps.trust(); },
        [&state, done = std::move(done)](bool ok) {
            if (ok)
                Prefs::shared().remove(kPendingKey);
            state.refresh();
            if (done)
                done();
        });
}

} // namespace nv::NVFinishProtection
