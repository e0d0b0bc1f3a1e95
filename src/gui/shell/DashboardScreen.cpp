/*
 * Turns a snapshot of facts into one screen by testing them in a fixed order and reads no store
 * itself, so equal facts give equal screens.
 */
#include "gui/shell/DashboardScreen.h"

namespace nv {

DashboardScreen chooseScreen(const DashboardFacts& f)
{
    if (f.testEdition && !f.testDeclined && f.needsAgreement)
        return DashboardScreen::testerAgreement;
    if (f.testEdition && f.testDeclined)
        return DashboardScreen::testerDeclined;
    if (!f.installed || f.onboardingActive)
        return DashboardScreen::onboarding;
    if (f.updateRequired && f.appVersion != QLatin1String("dev"))
        return DashboardScreen::requiredUpdate;
    return DashboardScreen::working;
}

} // namespace nv
