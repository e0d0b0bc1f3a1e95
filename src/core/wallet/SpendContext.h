// The facts of the moment that the host of a spend supplies, read afresh
// each time the spend flow needs them: the wallet and prices as last known,
// the end of the target's running paid time, the refund page, and how a
// server instant becomes this machine's clock.
#pragma once

#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"

#include <QDateTime>
#include <QUrl>

#include <functional>
#include <optional>

namespace nv {

struct SpendContext {
    std::optional<WalletInfo> wallet;
    std::optional<PricingInfo> pricing;
    std::optional<QDateTime> paidUntil;
    std::optional<QUrl> refundURL;
    // A server instant on this machine's clock; unchanged when not given.
    std::function<QDateTime(const QDateTime&)> localDate;
    bool hasIphone = false;

    QDateTime local(const QDateTime& serverInstant) const
    {
        return localDate ? localDate(serverInstant) : serverInstant;
    }
};

} // namespace nv
