/*
 * Reads both amounts from the reply's top level even when the limits sit in their own member; each
 * stays empty if unreadable.
 */
#include "core/focus/V3Limits.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

namespace nv {

V3Limits V3Limits::fromWallet(const QJsonObject& wallet)
{
    V3Limits l;
    l.limits = WalletLimits(MoneyRead::object(wallet.value(QStringLiteral("limits"))).value_or(wallet));
    l.balanceMinor = JSONRead::int_(wallet.value(QStringLiteral("balance_minor")));
    l.spendableMinor = JSONRead::int_(wallet.value(QStringLiteral("spendable_minor")));
    return l;
}

} // namespace nv
