#include "app/InstallWiring.h"

#include "app/AppParts.h"
#include "app/MainWindow.h"
#include "core/install/InstallFlow.h"
#include "core/install/RelocateDesk.h"
#include "core/install/Updater.h"
#include "core/notify/Notifier.h"
#include "core/protection/GuardState.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/install/RelocateSheet.h"
#include "gui/setup/UpdateOffer.h"
#include "gui/shell/AppDelegate.h"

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
}

void wireLaunch(AppParts& parts)
{
    // Release checks on the hourly schedule; a new version is told once.
    QObject::connect(&Updater::shared(), &Updater::noticeDue, &Updater::shared(),
                     [](const QString& version) { Notifier::shared().updateAvailable(version); });
    AppDelegate::addLaunchStep([] {
        if (Updater::mayContactServer())
            Updater::shared().start();
    });
    // The relocation offer, in a window of its own; not at a hidden login start.
    RelocateDesk& relocate = RelocateDesk::shared();
    QObject::connect(&relocate, &RelocateDesk::showWanted, &relocate, [&relocate] { RelocateWindow::show(relocate); });
    AppDelegate::addLaunchStep([delegate = &parts.delegate, &relocate] {
        if (!delegate->hiddenLaunch())
            relocate.checkAtLaunch();
    });
    // The engine update, offered once over the window while no move offer waits.
    new UpdateOffer(*parts.window, parts.guard, InstallFlow::shared(),
                    [&relocate] { return relocate.offer().kind != NVRelocate::Offer::Kind::none; });
}

} // namespace nv::InstallWiring
