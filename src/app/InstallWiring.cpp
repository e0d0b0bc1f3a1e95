#include "app/InstallWiring.h"

#include "app/AppParts.h"
#include "app/InstallStandIn.h"
#include "app/MainWindow.h"
#include "core/base/Prefs.h"
#include "core/install/InstallFlow.h"
#include "core/install/RelocateDesk.h"
#include "core/install/TestBuildDesk.h"
#include "core/install/Updater.h"
#include "core/notify/Notifier.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/NVFinishProtection.h"
#include "core/settingsdesks/UpdateGateDesk.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/install/RelocateSheet.h"
#include "gui/settings/RequiredUpdateScreen.h"
#include "gui/settings/WhatsNewPresenter.h"
#include "gui/setup/UpdateOffer.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/DashboardView.h"
#include "gui/shell/NVPages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace nv::InstallWiring {

void wire(AppParts& parts)
{
    // The one engine install of this run reads the engine again as it goes.
    InstallFlow::Backend& install = InstallFlow::shared().backend();
    install.refreshState = [g = QPointer<GuardState>(&parts.guard)] {
        if (g)
            g->refresh();
    };
    install.installed = [] { BuyingGuardDesk::shared().refresh(); };
    // A certificate the install left untrusted is told to the store, so the install's end does
    // not call this computer protected; Today reads the open question from the preferences.
    QObject::connect(&InstallFlow::shared(), &InstallFlow::changed, &parts.guard,
                     [g = &parts.guard, asked = false]() mutable {
                         using Kind = InstallFlow::Phase::Kind;
                         const Kind kind = InstallFlow::shared().phase().kind;
                         const bool open = kind == Kind::needsCert;
                         if (open)
                             g->noteCertificate(false);
                         else if (asked && kind == Kind::done
                                  && !Prefs::shared().boolValue(InstallFlow::kCertPendingKey).value_or(false))
                             g->noteCertificate(true);
                         asked = asked || open;
                     });
    InstallStandIn::wire(install);
#ifdef NV_DEV_OVERRIDES
    // The start-up probe launches with the layout flags known before the window is built, so a
    // page the flags turn off never draws its first frame.
    if (const QByteArray flags = qgetenv("NORVALE_LAYOUT_FLAGS"); !flags.isEmpty())
        UpdateGateDesk::shared().assumeFlags(NVLayoutFlags::parse(QJsonDocument::fromJson(flags).object()));
#endif
    // While the engine says this version is no longer supported, the window is the update.
    NVPages::setScreen(DashboardScreen::requiredUpdate,
                       [](GuardState&) { return new RequiredUpdateScreen(UpdateGateDesk::shared(), Updater::shared()); });
}

void wireLaunch(AppParts& parts)
{
    // Release checks on the hourly schedule; a new version is told once.
    QObject::connect(&Updater::shared(), &Updater::noticeDue, &Updater::shared(),
                     [](const QString& version) { Notifier::shared().updateAvailable(version); });
#ifdef NV_DEV_OVERRIDES
    // The test scripts watch queued feedback go out without waiting half a minute and an hour.
    if (const int seconds = qEnvironmentVariableIntValue("NORVALE_SERVER_ROUND_SECONDS"); seconds > 0) {
        Updater::shared().setup().firstCheckMs = seconds * 1000;
        Updater::shared().setup().intervalMs = seconds * 1000;
    }
#endif
    const auto startWhenAllowed = [] {
        if (Updater::mayContactServer())
            Updater::shared().start();
    };
    AppDelegate::addLaunchStep(startWhenAllowed);
    // The test edition's checks wait for its agreement and start once the tester accepts it.
    QObject::connect(&TestBuildDesk::shared(), &TestBuildDesk::changed, &Updater::shared(), startWhenAllowed);
    // The relocation offer, in a window of its own; not at a hidden login start.
    RelocateDesk& relocate = RelocateDesk::shared();
    QObject::connect(&relocate, &RelocateDesk::showWanted, &relocate, [&relocate] { RelocateWindow::show(relocate); });
    AppDelegate::addLaunchStep([delegate = &parts.delegate, &relocate] {
        if (!delegate->hiddenLaunch())
            relocate.checkAtLaunch();
    });
    // The engine update, offered once over the working window while no move offer waits
    // (never over the first run or the required update).
    DashboardView* dashboard = parts.window->dashboard();
    auto* offer = new UpdateOffer(*parts.window, parts.guard, InstallFlow::shared(),
                                  [dashboard] { return dashboard->screen() != DashboardScreen::working; });
    offer->holdWhileMoveOffered(relocate);
    QObject::connect(dashboard, &DashboardView::screenChanged, offer, &UpdateOffer::consider);

    // The engine's update gate: at once, then every 15 minutes. Its release
    // notes come up over the working window, after the engine update sheet.
    UpdateGateDesk& gate = UpdateGateDesk::shared();
#ifdef NV_DEV_OVERRIDES
    // The test scripts watch a gate change without waiting a quarter of an hour.
    if (const int seconds = qEnvironmentVariableIntValue("NORVALE_GATE_SECONDS"); seconds > 0)
        gate.setIntervalMs(seconds * 1000);
#endif
    AppDelegate::addLaunchStep([&gate] { gate.start(); });
    auto* notes = new WhatsNewPresenter(*parts.window, gate, [dashboard, offer] {
        return dashboard->screen() == DashboardScreen::working && !offer->sheet();
    });
    QObject::connect(offer, &UpdateOffer::sheetClosed, notes, &WhatsNewPresenter::consider);
    QObject::connect(dashboard, &DashboardView::screenChanged, notes, &WhatsNewPresenter::consider);
    QObject::connect(&parts.guard, &GuardState::changed, notes, &WhatsNewPresenter::consider);
}

} // namespace nv::InstallWiring
