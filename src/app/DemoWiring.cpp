/*
 * Sets up a demonstration run and hooks the tester screens and gallery commands into the program.
 * takeDemo picks the case, swaps the backends and puts a seeded TestBuildDesk in place as the
 * shared one. The factories in registerScreens and the installer's callback look that desk up only
 * when they are called, so they follow whichever desk is shared by then. wire comes last, since it
 * needs the window and the socket.
 */
#include "app/DemoWiring.h"

#include "app/AppParts.h"
#include "app/MainWindow.h"
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/growth/DemoGrowthBackend.h"
#include "core/growth/InviteDesk.h"
#include "core/growth/StopFriendDesk.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/InstallFlow.h"
#include "core/install/NVTesterAgreement.h"
#include "core/install/TestBuildDesk.h"
#include "core/study/DemoStudyBackend.h"
#include "core/study/StudyDesk.h"
#include "gui/demo/DemoCommands.h"
#include "gui/demo/TestBuildBanner.h"
#include "gui/demo/TestBuildSettingsSection.h"
#include "gui/demo/TesterAgreementScreen.h"
#include "gui/demo/TesterDeclinedScreen.h"
#include "gui/settings/SettingsSections.h"
#include "gui/shell/NVPages.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace nv::DemoWiring {

namespace {

// A demonstration's agreement lives for the run only, in a folder of its own.
void seedAgreement(DemoTestBuild::Case c)
{
    // Statics are destroyed in reverse order, so the preferences go before the folder that holds
    // their file.
    static QTemporaryDir dir;
    static Prefs prefs(dir.filePath(QStringLiteral("demo.json")));
    // Owned by the application object, which must therefore exist before a demonstration is taken.
    auto* desk = new TestBuildDesk(prefs, qApp);
    using C = DemoTestBuild::Case;
    // Renewal accepts a fixed version, dated 300 days back, in place of kCurrent; a case matching
    // none of these tests leaves the desk untouched.
    if (c == C::renewal)
        desk->accept(QStringLiteral("2026-01-15"), Clock::now().addDays(-300));
    if (c == C::accepted || c == C::tour)
        desk->accept(NVTesterAgreement::kCurrent, Clock::now().addDays(-3));
    if (c == C::declined)
        desk->setDeclined(true);
    TestBuildDesk::setShared(desk);
}

} // namespace

bool takeDemo(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--demo"));
    if (at < 0)
        return true;
    // A "--demo" at the very end has no name after it and is refused like an unknown one.
    const auto c = at + 1 < arguments.size() ? DemoTestBuild::caseFrom(arguments[at + 1]) : std::nullopt;
    if (!c) {
        std::fprintf(stderr, "norvale: --demo takes one of: %s\n",
                     qPrintable(DemoTestBuild::caseNames().join(QStringLiteral(", "))));
        return false;
    }
    DemoTestBuild::setState(*c);
    // Sample answers, so nothing of the demonstration reaches the engine's account.
    auto growth = std::make_shared<DemoGrowthBackend>();
    // Both desks share one backend object, so they work on the same sample data.
    InviteDesk::shared().setBackend(growth);
    StopFriendDesk::shared().setBackend(growth);
    StudyDesk::shared().setBackend(std::make_shared<DemoStudyBackend>(QTimeZone::systemTimeZone(), NVStudy::Plan{}));
    seedAgreement(*c);
    return true;
}

void registerScreens()
{
    NVPages::setDetailTop([] { return new TestBuildBanner; });
    NVPages::setScreen(DashboardScreen::testerAgreement, [](GuardState&) {
        return new TesterAgreementScreen(TestBuildDesk::shared(), TesterAgreementScreen::builtInURL(), [] { return Clock::now(); });
    });
    NVPages::setScreen(DashboardScreen::testerDeclined, [](GuardState&) {
        return new TesterDeclinedScreen(TestBuildDesk::shared(), [] { QApplication::quit(); });
    });
    SettingsSections::setWithPage(QStringLiteral("testbuild"), [](SettingsPageParts& page) {
        return new TestBuildSettingsSection(page.state, TestBuildDesk::shared(), page.actions, [] { QApplication::quit(); });
    });
}

void followHandOvers(platform::SingleInstance& instance)
{
    // With qApp as context, the connection ends when the application object does.
    QObject::connect(&instance, &platform::SingleInstance::received, qApp,
                     [](const QStringList& handed) { DemoCommands::take(handed); });
}

void wire(AppParts& parts, const QStringList& arguments)
{
    // The installer hears of the accepted version (empty when none).
    InstallFlow::shared().setTesterAgreement([] { return TestBuildDesk::shared().acceptedVersion().value_or(QString()); });
    if (parts.window)
        new DemoCommands(parts.window);
    followHandOvers(parts.instance);
    // This launch's own arguments take the same route as those handed over by a later one.
    DemoCommands::take(arguments);
}

} // namespace nv::DemoWiring
