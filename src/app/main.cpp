#include "app/MainWindow.h"
#include "core/engine/NVNamespace.h"
#include "core/l10n/L10nTables.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVAccessibilityObserver.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/kit/NVScrollBarStyle.h"
#include "core/account/AccountStore.h"
#include "gui/setup/DiagnosticsStep.h"
#include "gui/setup/RecommendedSetupBlock.h"
#include "gui/setup/UpdateOffer.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/AppQuitGate.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/RemovalSection.h"
#include "gui/settings/SettingsSections.h"
#include "gui/shell/NVPages.h"
#include "gui/onboarding/OnboardingScreen.h"
#include "core/onboarding/OnboardingModel.h"
#include "core/onboarding/PermissionDesk.h"
#include "gui/account/SignInSheet.h"
#include "gui/install/HomeUpdateBanner.h"
#include "gui/install/RelocateSheet.h"
#include "gui/shell/MenuBarPanelWindow.h"
#include "gui/shell/TrayItem.h"
#include "gui/today/FreeSiteSheet.h"
#include "gui/today/TodayScreen.h"
#include "gui/support/FeedbackView.h"
#include "core/support/Feedback.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/FocusHousekeeping.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/NVFocusGoals.h"
#include "core/account/EngineAccount.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/kit/NVToastCenter.h"
#include "core/base/Clock.h"
#include "core/install/InstallFlow.h"
#include "core/install/RelocateDesk.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/settingsdesks/ShieldOffDesk.h"
#include "core/install/Updater.h"
#include "core/notify/Notifier.h"
#include "core/notify/SpendReturnDesk.h"
#include "core/protection/GuardState.h"
#include "core/protection/NVPowerNotice.h"
#include "core/setupdesks/CategoryDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "core/rules/AdjustDesk.h"
#include "core/rules/DailyLimitsDesk.h"
#include "gui/money/SpendWarningSheet.h"
#include "gui/mascot/ThemeCards.h"
#include "gui/rules/BlockListView.h"
#include "gui/rules/DailyLimitsSection.h"
#include "gui/rules/LimitsAdvancedSwitches.h"
#include "core/wallet/MoneyStore.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/FirstPaint.h"
#include "platform/FreedMemory.h"
#include "platform/SingleInstance.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPointer>

#include <cstdio>

int main(int argc, char* argv[])
{
    nv::platform::FreedMemory::shareOneArena();
    // Answered before anything else exists: no window, no display needed.
    nv::NVNamespace::printIfAsked(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvale"));
    QApplication::setOrganizationName(QStringLiteral("Norvale"));
    QApplication::setApplicationVersion(QStringLiteral(NV_VERSION));
    // The tray item keeps the application when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // One copy per user: a later launch hands its address to the running one.
    const QStringList arguments = app.arguments().mid(1);
    nv::platform::SingleInstance instance(QStringLiteral("norvale"));
    // A copy outside the applications folder runs beside the one that holds
    // the socket, so that it can offer to take its place.
    nv::RelocateDesk& relocate = nv::RelocateDesk::shared();
    if (relocate.mayOffer() && instance.othersListening())
        relocate.setup().socketPath = instance.socketPath();
    else
        switch (instance.handOver(arguments)) {
        case nv::platform::SingleInstance::HandOver::taken: return 0;
        case nv::platform::SingleInstance::HandOver::noAnswer:
            std::fputs("Norvale is already running but did not answer. Try again in a moment.\n", stderr);
            return 1;
        case nv::platform::SingleInstance::HandOver::noneRunning: instance.listen(); break;
        }
    // Another copy asks this one to quit; a deep-focus session may refuse.
    instance.setQuitAsk([] { return nv::AppQuitGate::requestQuit(); });
    // The text tables load on a worker while the window is built; the first
    // text waits for them only if it comes first.
    nv::L10nTables::prefetch();
    nv::AppDelegate delegate;

    // Before any window: the contrast setting, then the product's fonts; the
    // mascot's wait for their first text (a missing face only falls back,
    // never stops start-up). Faces are tested once the window has painted.
    nv::NVAccessibility::startObserving();
    nv::NVFonts::addFonts();
    nv::QuobiFonts::registerOnFirstUse();
    // Scroll bars drawn in the palette of the view they scroll, dark ones in dark views.
    nv::NVScrollBarStyle::install();
    // A screen reader keeps toasts up longer.
    nv::NVToastCenter::shared().setScreenReaderProbe([] { return QAccessible::isActive(); });
    nv::NVToastCenter::shared().setAnnouncer([](const QString& text) { nv::NVAnnounce::polite(text); });

    // Signing out forgets the account's money with the rest of the account.
    nv::AccountStore::shared().setWalletClear([] { nv::MoneyStore::shared().clear(); });
    // The mirror of the engine: read once now, then every 5 seconds.
    nv::GuardState guard;
    // The diagnostics desk: what the engine shares, and refused op requests
    // reported the way the account gate reports its own.
    nv::Engine::installRefusalNote();
    nv::DiagnosticsDesk::shared().load(nv::GuardSnapshot::of(guard));
    // Sleep and wake reach the engine while its add-on is there and the device is linked.
    nv::NVPowerNotice::shared().start([g = QPointer<nv::GuardState>(&guard)] {
        return g && nv::AppDelegate::engineInstalled()
            && g->account().linked;
    });

    // The one engine install of this run reads the engine again as it goes.
    nv::InstallFlow::Backend& install = nv::InstallFlow::shared().backend();
    install.refreshState = [g = QPointer<nv::GuardState>(&guard)] {
        if (g)
            g->refresh();
    };
    install.installed = [] { nv::BuyingGuardDesk::shared().refresh(); };

    const auto announce = [](const QString& text) { nv::NVAnnounce::polite(text); };
    nv::CategoryDesk::shared().setAnnouncer(announce);
    nv::DailyLimitsDesk::shared().setAnnouncer(announce);
    nv::AdjustDesk::shared().setAnnouncer(announce);
    nv::RemovalKeyDesk::shared().setAnnouncer(announce);
    nv::NVPages::setPage(nv::NVDestination::blocklist, [](nv::GuardState& state) { return new nv::BlockListView(state); });
    // The block list's wallet item opens the spend sheet for "site:" and the domain.
    nv::BlockListView::Sheets blockListSheets;
    blockListSheets.spend = [](QWidget* page, nv::GuardState& state, const QString& target, std::function<void()> done) {
        QObject::connect(nv::openSpendSheet(target, page, &state), &QObject::destroyed, page, std::move(done));
    };
    // Its pass control asks through the one door desk; "suggest a site" opens the feedback sheet.
    blockListSheets.doors = &nv::DoorDesk::shared();
    blockListSheets.pass = [](QWidget* page, nv::GuardState& state, const QString& domain, std::function<void()> done,
                              std::function<void()> useWallet) {
        nv::FreeSiteSheet::open(page, state, nv::DoorDesk::shared(), domain, std::move(done), std::move(useWallet));
    };
    blockListSheets.suggest = [](QWidget* page, const QString& domain, std::function<void()> done) {
        nv::FeedbackView::openSite(page, domain, std::move(done));
    };
    nv::BlockListView::setSheets(std::move(blockListSheets));

    // The Today page carries the update banner in its side column and keeps the focus desk's housekeeping.
    nv::NVPages::setPage(nv::NVDestination::today, [](nv::GuardState& g) {
        const nv::FocusHousekeeping focus{g, nv::FocusDesk::shared(), nv::FocusRouter::shared(), nv::NVFocusGoals::shared()};
        nv::TodayContent::Desks desks;
        desks.focusPass = [focus] { focus.pass(nv::Clock::now()); };
        desks.permissions = &nv::PermissionDesk::shared();
        nv::TodayScreen::Sheets sheets = nv::TodayScreen::Sheets::fallback();
        sheets.signIn = [guard = &g] { nv::SignInSheet::present(guard, QApplication::activeWindow()); };
        return new nv::TodayScreen(g, nv::DoorDesk::shared(), sheets, desks,
                                   new nv::HomeUpdateBanner(nv::Updater::shared()));
    });
    // The settings tab: its pages and the sections its areas built.
    nv::SettingsSections::registerBuiltIn();
    nv::SettingsSections::set(QStringLiteral("limit"), [](nv::GuardState& s) {
        return new nv::DailyLimitsSection(s, nv::DailyLimitsDesk::shared());
    });
    nv::SettingsSections::set(QStringLiteral("limits-switches"), [](nv::GuardState& s) {
        return new nv::LimitsAdvancedSwitches(s, nv::DailyLimitsDesk::shared(), nv::AdjustDesk::shared());
    });
    nv::SettingsSections::set(QStringLiteral("display"), [](nv::GuardState&) { return new nv::ThemeCards; });
    nv::SettingsSections::set(QStringLiteral("remove"), [](nv::GuardState& s) {
        return new nv::RemovalSection(s, nv::ShieldOffDesk::shared(), nv::RemovalShieldDesk::shared(),
                                      nv::RemovalKeyDesk::shared());
    });
    nv::NVPages::setPage(nv::NVDestination::settings, [](nv::GuardState& s) { return new nv::SettingsScreen(s); });
    // The first run, shown while the engine is not installed.
    nv::OnboardingModel::shared().backend().announce = announce;
    nv::OnboardingScreen::parts().recommended = [](nv::OnboardingModel& model, QWidget* parent) -> QWidget* {
        return nv::RecommendedSetupBlock::forModel(model, parent);
    };
    nv::OnboardingScreen::parts().diagnostics = [](nv::OnboardingScreen& screen) -> QWidget* {
        auto* step = new nv::DiagnosticsStep(screen.state(), nv::DiagnosticsDesk::shared(), screen.testEdition());
        screen.setBeforeFinish([step = QPointer<nv::DiagnosticsStep>(step)] {
            if (step)
                step->handOn();
        });
        return step;
    };
    nv::NVPages::setScreen(nv::DashboardScreen::onboarding, [](nv::GuardState& s) {
        return new nv::OnboardingScreen(s, nv::InstallFlow::shared(), nv::OnboardingModel::shared());
    });

    delegate.willFinishLaunching(arguments);
    nv::MainWindow window(guard);
    nv::platform::FirstPaint::logIfAsked(&window);
    nv::platform::FirstPaint::after(&window, [] {
        nv::NVFonts::registerFonts();
        nv::platform::FreedMemory::release();
    });
    auto* quit = new QAction(&window);
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &app, [] { nv::AppQuitGate::requestQuit(); });
    window.addAction(quit);

    // Setup answers that did not reach the engine go out once it runs while the
    // window is up; a sign-out drops the rules desks' answers still on their way.
    const auto handOver = [&guard] {
        nv::SetupDesk::shared().handOverIfPending(guard.installed() && guard.engineRunning());
    };
    QObject::connect(&guard, &nv::GuardState::refreshed, &guard,
                     [&guard, &window, handOver, running = false, linked = false]() mutable {
                         const bool nowRunning = guard.installed() && guard.engineRunning();
                         if (nowRunning && !running && window.isVisible())
                             handOver();
                         running = nowRunning;
                         if (linked && !guard.account().linked) {
                             nv::SetupDesk::shared().signedOut();
                             nv::CategoryDesk::shared().signedOut();
                         }
                         linked = guard.account().linked;
                     });

    // The focus desk follows every read of the engine, so the tray's focus row is current with no page up;
    // it takes the store's reading of the state file rather than reading it again.
    QObject::connect(&guard, &nv::GuardState::refreshed, &nv::FocusDesk::shared(), [&guard] {
        nv::FocusDesk::shared().refresh(guard.account().linked, false, guard.stateReading().value_or(QJsonObject()));
    });

    // The tray item stands in for the menu-bar item where the desktop has a tray;
    // a click drops the panel from it. The panel is also a window of its own.
    nv::TrayItem trayItem(guard, [] { nv::AppDelegate::showDashboard(); });
    QPointer<nv::MenuBarPanelWindow> panelPopup;
    QPointer<nv::MenuBarPanelWindow> panelWindow;
    // The focus desk says when a sector's lock is a deep-focus session.
    const auto makePanel = [&guard](nv::MenuBarPanelWindow::Mode mode) {
        nv::MenuBarPanel::Sources sources;
        sources.deep = [] { return nv::FocusDesk::shared().deep(); };
        auto* made = new nv::MenuBarPanelWindow(mode, guard, nv::DoorDesk::shared(), nv::Updater::shared(), sources);
        QObject::connect(&nv::FocusDesk::shared(), &nv::FocusDesk::changed, made->panel(), &nv::MenuBarPanel::redrawSoon);
        return made;
    };
    trayItem.setActivate([&](const QRect& where) {
        if (!panelPopup)
            panelPopup = makePanel(nv::MenuBarPanelWindow::Mode::popup);
        panelPopup->popUpAt(where);
    });
    auto* panelScene = new QAction(&window);
    panelScene->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QObject::connect(panelScene, &QAction::triggered, &app, [&] {
        if (!panelWindow) {
            panelWindow = makePanel(nv::MenuBarPanelWindow::Mode::window);
            panelWindow->setAttribute(Qt::WA_DeleteOnClose);
        }
        panelWindow->showScene();
    });
    window.addAction(panelScene);
    if (!trayItem.show()) {
        // Without a tray nothing would be left to reach the application by,
        // so closing the last window asks to quit.
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, [] { nv::AppQuitGate::requestQuit(); });
    }

    // Notices go to the desktop's notification service, else to the tray's balloon.
    nv::platform::NotificationCenter::setLive(std::make_unique<nv::platform::DesktopNotificationCenter>(
        QDBusConnection::sessionBus(), nv::platform::DesktopNotificationCenter::trayMessage(&trayItem.tray())));
    nv::Notifier& notifier = nv::Notifier::shared();
    QObject::connect(&guard, &nv::GuardState::refreshed, &guard, [&guard, &notifier] { notifier.observe(guard); });
    // At launch with the engine installed; otherwise once an install brings it.
    const auto startNotices = [&guard, &notifier] {
        if (guard.installed())
            notifier.start();
    };
    nv::AppDelegate::addLaunchStep(startNotices);
    // The login item and the notification answer, once the engine's add-on is there.
    nv::AppDelegate::addLaunchStep([] {
        if (nv::AppDelegate::engineInstalled())
            nv::PermissionDesk::shared().launch();
    });
    QObject::connect(&guard, &nv::GuardState::changed, &guard, startNotices);
    // Spends the server gave back are told once each; a list already told changes nothing.
    const auto tellReturns = [&guard] { nv::SpendReturnDesk::shared().observe(guard.spendReturns(), nv::Clock::now()); };
    tellReturns();
    QObject::connect(&guard, &nv::GuardState::changed, &guard, tellReturns);

    // Release checks on the hourly schedule; a new version is told once.
    QObject::connect(&nv::Updater::shared(), &nv::Updater::noticeDue, &nv::Updater::shared(),
                     [&notifier](const QString& version) { notifier.updateAvailable(version); });
    // Feedback that found no connection goes out again with each round that may reach the server.
    QObject::connect(&nv::Updater::shared(), &nv::Updater::serverRound, &nv::Feedback::shared(),
                     [] { nv::Feedback::shared().retryQueued(); });
    nv::AppDelegate::addLaunchStep([] {
        if (nv::Updater::mayContactServer())
            nv::Updater::shared().start();
    });
    // The relocation offer, in a window of its own; not at a hidden login start.
    QObject::connect(&relocate, &nv::RelocateDesk::showWanted, &relocate, [&relocate] { nv::RelocateWindow::show(relocate); });
    nv::AppDelegate::addLaunchStep([&delegate, &relocate] {
        if (!delegate.hiddenLaunch())
            relocate.checkAtLaunch();
    });
    // The engine update, offered once over the window while no move offer waits.
    new nv::UpdateOffer(window, guard, nv::InstallFlow::shared(),
                        [&relocate] { return relocate.offer().kind != nv::NVRelocate::Offer::Kind::none; });

    // Addresses: the one this launch was opened with, then those later launches hand over.
    if (const auto url = nv::AppDelegate::urlArgument(arguments))
        delegate.handleURL(*url);
    QObject::connect(&instance, &nv::platform::SingleInstance::received, &delegate,
                     &nv::AppDelegate::handleArguments);
    delegate.didFinishLaunching();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &nv::AppDelegate::willTerminate);

    const int status = app.exec();
    // The panel reads the state, so it goes first.
    delete panelPopup.data();
    delete panelWindow.data();
    nv::NVPowerNotice::shared().waitForDone();
    nv::platform::NotificationCenter::setLive(nullptr);
    return status;
}
