/*
 * Supplies the onboarding model and screen with callbacks and registers the screen for its
 * dashboard slot. Nothing is built here: the step widgets and the screen are made when their
 * callbacks are called, with the shared model and install flow behind them.
 */
#include "app/OnboardingWiring.h"

#include "app/AppParts.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/install/InstallFlow.h"
#include "core/protection/GuardState.h"
#include "core/onboarding/OnboardingModel.h"
#include "gui/design/NVAnnounce.h"
#include "gui/onboarding/OnboardingScreen.h"
#include "gui/setup/DiagnosticsStep.h"
#include "gui/setup/RecommendedSetupBlock.h"
#include "gui/shell/NVPages.h"

#include <QPointer>

namespace nv::OnboardingWiring {

void wire(AppParts& parts)
{
    OnboardingModel::shared().backend().announce = [](const QString& text) { NVAnnounce::polite(text); };
    // The guard is held weakly: once it is destroyed the answer is false, not a read through a
    // dangling pointer.
    OnboardingModel::shared().backend().protectedNow = [guard = QPointer<GuardState>(&parts.guard)] {
        return guard && guard->protectedNow();
    };
    OnboardingScreen::parts().recommended = [](OnboardingModel& model, QWidget* parent) -> QWidget* {
        return RecommendedSetupBlock::forModel(model, parent);
    };
    OnboardingScreen::parts().diagnostics = [](OnboardingScreen& screen) -> QWidget* {
        auto* step = new DiagnosticsStep(screen.state(), DiagnosticsDesk::shared(), screen.testEdition());
        // The screen keeps this callback apart from the step widget's lifetime, so a step deleted
        // earlier makes it do nothing.
        screen.setBeforeFinish([step = QPointer<DiagnosticsStep>(step)] {
            if (step)
                step->handOn();
        });
        return step;
    };
    NVPages::setScreen(DashboardScreen::onboarding, [](GuardState& s) {
        return new OnboardingScreen(s, InstallFlow::shared(), OnboardingModel::shared());
    });
}

} // namespace nv::OnboardingWiring
