/*
 * Reduces the wallet page's data to the few values the coin jar draws from. Look and mode are
 * worked out independently, so an offline wallet keeps the fill of its last balance.
 */
#include "core/money/WalletJarInputs.h"

namespace nv {

WalletJarLook WalletJarInputs::lookOf(const WalletPageData& data)
{
    const qint64 balance = data.balanceMinor;
    if (balance <= 0)
        return WalletJarLook::empty;
    // The thresholds are optional and tested low first: with 200 and 1000, 199 is low, 200 is
    // normal and 1000 is plenty.
    if (data.jarLowBelow && balance < *data.jarLowBelow)
        return WalletJarLook::low;
    if (data.jarPlentyFrom && balance >= *data.jarPlentyFrom)
        return WalletJarLook::plenty;
    return WalletJarLook::normal;
}

WalletHeroMode WalletJarInputs::modeOf(const WalletPageData& data, const QString& offline)
{
    // Data that is not ready counts as loading even if the offline message is set.
    if (!data.ready)
        return WalletHeroMode::loading;
    return data.message == offline ? WalletHeroMode::offline : WalletHeroMode::ready;
}

WalletJarInputs WalletJarInputs::make(const WalletPageData& data, const QString& offline,
                                      const std::optional<QString>& dropToken, bool justAdded)
{
    return {lookOf(data), modeOf(data, offline), data.balance, dropToken, justAdded, kHeight};
}

} // namespace nv
