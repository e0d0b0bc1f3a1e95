// The values of the protection store (and of the focus and account stores
// beside it) that the display adapters read, copied out so the adapters are
// pure functions of them and a clock, and tests can state a day in a table.
#pragma once

#include "core/account/AccountDevice.h"
#include "core/account/AccountInfo.h"
#include "core/account/AccountStore.h"
#include "core/account/DeviceInfo.h"
#include "core/focus/V3DeepState.h"
#include "core/money/WalletInfo.h"
#include "core/protection/LimitSet.h"
#include "core/protection/PassInfo.h"
#include "core/protection/PlatformStatus.h"
#include "core/protection/VerticalsStatus.h"
#include "core/setup/NVDayAdjust.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace nv {

class GuardState;

struct NVGuardValues {
    bool sharedBudget = false;
    QList<AccountDevice> accountDevices;
    std::optional<QDateTime> focusUntil;
    V3DeepState deep;
    LimitSet limits;
    LimitSet todayLimits;
    VerticalsStatus verticals = VerticalsStatus::available(120);
    PlatformStatus yt = PlatformStatus::notStarted(900);
    PlatformStatus ig = PlatformStatus::notStarted(900);
    std::optional<QDateTime> ytResetAt;
    std::optional<QDateTime> igResetAt;
    std::optional<NVDayAdjust> dayAdjust;
    std::optional<PassInfo> pass;
    QDateTime lastRefresh;
    QMap<QString, QDateTime> paid;
    QMap<QString, QDateTime> paidStart;
    AccountInfo account;
    QList<DeviceInfo> storeDevices;
    QMap<QString, bool> emergencyAvailable;
    int passesLeft = 3;
    std::optional<QDateTime> nextPassFreeAt;
    std::optional<WalletInfo> moneyWallet;
    // The user's calendar: where a day starts and ends.
    QTimeZone zone = QTimeZone::systemTimeZone();

    // The store's values as of its last refresh. The deep-focus state and
    // the account store's device list come from their own stores; the
    // devices fill in what the account file leaves out of each device.
    static NVGuardValues of(const GuardState& store, const V3DeepState& deep = {},
                            const AccountStore& accounts = AccountStore::shared());
    // With the focus desk's deep state: what every view of the sectors shows,
    // so a running session's "until" reaches each row.
    static NVGuardValues withDeepFocus(const GuardState& store);

    // The end of the target's paid run when it lies after `now`.
    std::optional<QDateTime> paidUntil(const QString& target, const QDateTime& now) const;
};

} // namespace nv
