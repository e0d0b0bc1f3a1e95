// The norvale program: the start-up order. Each area's wiring file registers
// its pages, sections and sheets and connects its desks; this file only says
// when each runs.
#include "app/AccountWiring.h"
#include "app/AppParts.h"
#include "app/AppTray.h"
#include "app/DemoWiring.h"
#include "app/DiagnosticsWiring.h"
#include "app/FocusWiring.h"
#include "app/GrowthWiring.h"
#include "app/InstallWiring.h"
#include "app/MainWindow.h"
#include "app/OnboardingWiring.h"
#include "app/ProtectionWiring.h"
#include "app/RulesWiring.h"
#include "app/SettingsWiring.h"
#include "app/SetupWiring.h"
#include "app/ShellWiring.h"
#include "app/StudyWiring.h"
#include "app/SupportWiring.h"
#include "app/TodayWiring.h"
#include "app/WalletWiring.h"
#include "app/WidgetsWiring.h"
#include "core/base/Async.h"
#include "core/crypto/Crypto.h"
#include "core/engine/NVNamespace.h"
#include "core/install/AppInstall.h"
#include "core/install/BuildConfig.h"
#include "core/l10n/L10nTables.h"
#include "core/protection/GuardState.h"
#include "core/protection/NVPowerNotice.h"
#include "gui/shell/AppDelegate.h"
#include "platform/EndSignals.h"
#include "platform/FontConfig.h"
#include "platform/FreedMemory.h"
#include "platform/RuntimeFolder.h"
#include "platform/SessionBus.h"
#include "platform/SingleInstance.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    nv::platform::FreedMemory::limitArenas(2);
    // Before anything reads the session's folders (fontconfig's cache among the first).
    nv::platform::RuntimeFolder::dropRelative();
    nv::crypto::startWithoutReasonTexts();
    // Answered before anything else exists: no window, no display needed.
    nv::NVNamespace::printIfAsked(argc, argv);
    nv::BuildConfig::printOverridesIfAsked(argc, argv);
    // What the first window needs and no window has to wait for loads on
    // workers while the application object is made: the engine's key tables,
    // fontconfig's configuration and font caches, and the text tables.
    nv::crypto::prefetch();
    nv::platform::FontConfig::loadAhead();
    nv::L10nTables::prefetch();

    QApplication app(argc, argv);
    // The session's end, a hang-up or Ctrl+C quit as the menu's Quit does: owed saves are tried.
    nv::platform::EndSignals::install();
    // The first frame before the engine's answers (ShellWiring widens the pool once it is out).
    nv::narrowBackgroundPool();
    QApplication::setApplicationName(QStringLiteral("Norvale"));
    QApplication::setOrganizationName(QStringLiteral("Norvale"));
    QApplication::setApplicationVersion(QStringLiteral(NV_VERSION));
    // The desktop matches the windows to the entry an install writes, and shows its name and icon.
    QGuiApplication::setDesktopFileName(nv::AppInstall::kDesktopEntry);
    // The tray item keeps the application when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // One copy per user: a later launch hands its address to the running one.
    const QStringList arguments = app.arguments().mid(1);
    nv::platform::SingleInstance instance(QStringLiteral("norvale"));
    if (const auto status = nv::ShellWiring::claimInstance(instance, arguments))
        return *status;
    // A demonstration's case and sample backends, before anything reaches the engine.
    if (!nv::DemoWiring::takeDemo(arguments))
        return 2;
    // The tray and the desktop's look settings need the session bus; it connects while the window is built.
    nv::platform::SessionBus::connectAhead();
    nv::AppDelegate delegate;
    nv::ShellWiring::wireLook();

    // The mirror of the engine: read once now, then every 5 seconds.
    nv::GuardState guard;
    nv::AppParts parts{app, instance, delegate, guard};
    nv::ProtectionWiring::wire(parts);
    nv::DiagnosticsWiring::wire(parts);
    nv::InstallWiring::wire(parts);
    nv::RulesWiring::wire(parts);
    nv::TodayWiring::wire(parts);
    nv::WalletWiring::wire(parts);
    nv::SettingsWiring::wire(parts);
    nv::StudyWiring::wire(parts);
    nv::GrowthWiring::wire(parts);
    nv::OnboardingWiring::wire(parts);
    // The tester screens and the banner are the root's first choice, so they come before the window.
    nv::DemoWiring::registerScreens();

    delegate.willFinishLaunching(arguments);
    nv::MainWindow window(guard);
    parts.window = &window;
    nv::SetupWiring::wire(parts);
    nv::FocusWiring::wire(parts);
    nv::AccountWiring::wire(parts);
    nv::WidgetsWiring::wire(parts);
    auto tray = std::make_unique<nv::AppTray>(parts);
    parts.tray = tray.get();
    nv::ShellWiring::wireWindow(parts);
    nv::ProtectionWiring::wireNotices(parts);
    nv::InstallWiring::wireLaunch(parts);
    nv::SupportWiring::wire(parts);
    nv::ShellWiring::wireAddresses(parts, arguments);
    nv::DemoWiring::wire(parts, arguments);
    delegate.didFinishLaunching();

    const int status = app.exec();
    // The panels read the state, so they go first.
    tray.reset();
    nv::NVPowerNotice::shared().waitForDone();
    return status;
}
