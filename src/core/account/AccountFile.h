// The whole account record the engine writes to account.json: the account
// itself and, while this device is linked, the wallet and its prices, paid
// intents, disclosures, the account's devices, the shared-budget flag, today's
// limit adjustment, device alerts, returned spends and the notices' time.
// Nothing here fails: an unreadable file is the empty record.
#pragma once

#include "core/account/AccountDevice.h"
#include "core/account/AccountInfo.h"
#include "core/account/Disclosure.h"
#include "core/account/NVDeviceAlert.h"
#include "core/money/IntentPaid.h"
#include "core/money/NVSpendReturn.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"
#include "core/setup/NVDayAdjust.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace nv {

struct AccountFile {
    AccountInfo account;
    std::optional<WalletInfo> wallet;
    std::optional<PricingInfo> pricing;
    QList<IntentPaid> intentPaid;
    Disclosure disclosure;
    QList<AccountDevice> devices;
    bool sharedBudget = false;
    std::optional<NVDayAdjust> adjust;
    QList<NVDeviceAlert> deviceAlerts;
    QList<NVSpendReturn> spendReturns;
    std::optional<QDateTime> noticesAt;

    // The empty record: an unlinked device, accounts available, server reachable.
    AccountFile() = default;
    // Everything after the account is read only while it is linked.
    static AccountFile fromJson(const QJsonObject& json, const QDateTime& now);
    static AccountFile fromJson(const QJsonObject& json);

    // Reads the engine's file: data/app/account.json when it is a regular
    // file, else by the running engine's version data/account.json (newer
    // than 35 or not reported, when it is a regular file) or account.json.
    // Blocks for the read.
    static AccountFile load();
    // The file load() reads, for a running version (none: not reported).
    static QString chosenPath(std::optional<qint64> runningVersion);

    bool operator==(const AccountFile&) const = default;
};

} // namespace nv
