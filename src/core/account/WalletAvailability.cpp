/*
 * Decides whether the wallet is usable and words the result. The checks in decide run in a fixed
 * order and the first that fails names the reason, so moving one changes what people are told.
 */
#include "core/account/WalletAvailability.h"

#include "core/l10n/NVText.h"

namespace nv {

WalletAvailability WalletAvailability::decide(const Inputs& in)
{
    // An engine key count that is unknown doesn't block; a known count of zero does.
    if (in.builtInKeyCount <= 0 || (in.engineServerKeys && *in.engineServerKeys == 0) || !in.accountAvailable)
        return {Kind::NotInBuild, std::nullopt};
    // Version 42 is outdated, 43 passes.
    if (!in.engineInstalled || in.engineVersion < kWalletEngine)
        return {Kind::EngineOutdated, std::nullopt};
    if (!in.linked)
        return {Kind::SignedOut, std::nullopt};
    if (!in.serverReachable)
        return {Kind::Offline, std::nullopt};
    if (!in.wallet)
        return {Kind::Loading, std::nullopt};
    if (!in.wallet->enabled)
        return {Kind::Disabled, std::nullopt};
    // The wallet is handed over in this case alone, and message reads the balance from it.
    return {Kind::Ready, in.wallet};
}

QString WalletAvailability::message() const
{
    switch (kind) {
    case Kind::Ready:
        return wallet ? wallet->currency.text(wallet->balanceMinor) : QString();
    case Kind::NotInBuild:
        return tr(QStringLiteral("mac.wallet.notInBuild"));
    case Kind::EngineOutdated:
        return tr(QStringLiteral("mac.wallet.engineOutdated"));
    case Kind::SignedOut:
        return tr(QStringLiteral("wallet.signedOut"));
    case Kind::Offline:
        return tr(QStringLiteral("wallet.offline"));
    case Kind::Loading:
        return tr(QStringLiteral("wallet.x.loading"));
    case Kind::Disabled:
        return tr(QStringLiteral("mac.wallet.disabled"));
    }
    return {};
}

} // namespace nv
