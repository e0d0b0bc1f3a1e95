#include "core/settingsdesks/NVFinishProtection.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/install/EngineCertificate.h"
#include "core/install/InstallFlow.h"
#include "core/protection/GuardState.h"

#include <QLoggingCategory>


namespace nv::NVFinishProtection {

namespace {
Q_LOGGING_CATEGORY(lcCertificate, "nv.certificate")
} // namespace

Steps liveSteps()
{
    return {[] { return Engine::certificateTrusted(); }, [] { return Engine::trustCertificate().ok; },
            [] { return Engine::certificateFileThere(); }};
}

void trust(GuardState& state, Steps steps, std::function<void(Outcome)> done)
{
    inBackground(
        &state,
        [steps = std::move(steps)] {
            if (steps.trusted())
                return Outcome::trusted;
            if (steps.fileThere && !steps.fileThere())
                return Outcome::nothingToTrust;
            return steps.trust() ? Outcome::trusted : Outcome::refused;
        },
        [&state, done = std::move(done)](Outcome outcome) {
            if (outcome == Outcome::trusted)
                Prefs::shared().remove(InstallFlow::kCertPendingKey);
            else
                qCInfo(lcCertificate) << (outcome == Outcome::nothingToTrust
                                              ? "the engine brought no certificate file to trust"
                                              : "the certificate's trust was not given");
            state.noteCertificate(outcome == Outcome::trusted);
            state.refresh();
            if (done)
                done(outcome);
        });
}

} // namespace nv::NVFinishProtection
