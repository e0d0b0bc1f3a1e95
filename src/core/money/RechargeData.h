// The texts of one top-up item on the top-up sheet: the amount, the first
// top-up bonus, the tax note, the balance after, the devices the money is
// spendable on, how and through whom it is paid, whether the balance cap
// would be passed, the button titles and what the amount pays for.
#pragma once

#include "core/money/PricingInfo.h"
#include "core/money/RechargePaysFor.h"
#include "core/money/WalletInfo.h"

#include <QString>

#include <optional>

namespace nv {

struct RechargeData {
    QString item;
    QString amount;
    QString title;
    std::optional<QString> bonus;
    QString taxNote;
    std::optional<QString> totalNote;
    QString after;
    QString deviceLine; // empty when no device list is known
    QString howPaid;
    bool over = false;
    std::optional<QString> capReason; // exactly when over
    QString payLabel;
    QString payVia;
    QString notNow;
    QString done;
    std::optional<RechargePaysFor> paysFor;

    static RechargeData make(const QString& item, qint64 minor, const WalletInfo& wallet, const PricingInfo& pricing,
                             const QString& language);
    // Whether balance + amount + bonus passes a cap of 1 or more; a total
    // too large for 64 bits passes every cap.
    static bool overCap(qint64 balance, qint64 amount, qint64 bonus, qint64 cap);

    bool operator==(const RechargeData&) const = default;
};

} // namespace nv
