// Which whole-window screen the main window shows. The first that applies
// wins: the tester agreement and the refusal (test edition only), the
// first-run setup (engine not installed, or the first-run flow still
// active), a required update (never in a "dev" build), else the working
// window with the sidebar.
#pragma once

#include <QString>

namespace nv {

enum class DashboardScreen { testerAgreement, testerDeclined, onboarding, requiredUpdate, working };

struct DashboardFacts {
    bool testEdition = false;
    bool testDeclined = false;
    bool needsAgreement = false;
    bool installed = false;
    bool onboardingActive = false;
    bool updateRequired = false;
    QString appVersion;

    bool operator==(const DashboardFacts&) const = default;
};

DashboardScreen chooseScreen(const DashboardFacts& facts);

} // namespace nv
