#include "app/ProtectionWiring.h"

#include "app/AppParts.h"
#include "core/account/AccountStore.h"
#include "core/account/EngineAccount.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/base/Clock.h"
#include "core/notify/Notifier.h"
#include "core/notify/SpendReturnDesk.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/protection/GuardState.h"
#include "core/protection/NVPowerNotice.h"
#include "core/settingsdesks/NoticeDesk.h"
#include "core/wallet/MoneyStore.h"
#include "gui/shell/AppDelegate.h"

#include <QPointer>

namespace nv::ProtectionWiring {

void wire(AppParts& parts)
{
    GuardState& guard = parts.guard;
    // Signing out forgets the account's money with the rest of the account.
    AccountStore::shared().setWalletClear([] { MoneyStore::shared().clear(); });
    // The diagnostics desk: what the engine shares, and refused op requests
    // reported the way the account gate reports its own.
    Engine::installRefusalNote();
    DiagnosticsDesk::shared().load(GuardSnapshot::of(guard));
    // Sleep and wake reach the engine while its add-on is there and the device is linked.
    NVPowerNotice::shared().start([g = QPointer<GuardState>(&guard)] {
        return g && AppDelegate::engineInstalled() && g->account().linked;
    });
}

void wireNotices(AppParts& parts)
{
    GuardState& guard = parts.guard;
    Notifier& notifier = Notifier::shared();
    QObject::connect(&guard, &GuardState::refreshed, &guard, [&guard, &notifier] { notifier.observe(guard); });
    // At launch with the engine installed; otherwise once an install brings it.
    const auto startNotices = [&guard, &notifier] {
        if (guard.installed())
            notifier.start();
    };
    AppDelegate::addLaunchStep(startNotices);
    // The engine's own notices, polled from launch on once notices can be posted.
    AppDelegate::addLaunchStep([] { NoticeDesk::shared().start(); });
    // The login item and the notification answer, once the engine's add-on is there.
    AppDelegate::addLaunchStep([] {
        if (AppDelegate::engineInstalled())
            PermissionDesk::shared().launch();
    });
    QObject::connect(&guard, &GuardState::changed, &guard, startNotices);
    // Spends the server gave back are told once each; a list already told changes nothing.
    const auto tellReturns = [&guard] { SpendReturnDesk::shared().observe(guard.spendReturns(), Clock::now()); };
    tellReturns();
    QObject::connect(&guard, &GuardState::changed, &guard, tellReturns);
}

} // namespace nv::ProtectionWiring
