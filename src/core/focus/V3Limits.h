// The wallet's spending limits as the focus desk keeps them: a face over
// WalletLimits with the balance and what of it may be spent now.
#pragma once

#include "core/money/WalletLimits.h"

#include <QJsonObject>

#include <optional>

namespace nv {

struct V3Limits {
    WalletLimits limits;
    std::optional<qint64> balanceMinor;
    std::optional<qint64> spendableMinor;

    // From a wallet reply; its "limits" member when that is an object, else
    // the reply itself. Never fails.
    static V3Limits fromWallet(const QJsonObject& wallet);

    // What may be spent: the spendable amount, else the balance.
    std::optional<qint64> wallet() const { return spendableMinor ? spendableMinor : balanceMinor; }

    bool operator==(const V3Limits&) const = default;
};

} // namespace nv
