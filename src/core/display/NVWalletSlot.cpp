/*
 * Decides the wallet offer on a sector card. The checks in make run from the general to the
 * particular: availability, an active wallet, whether the target may be bought, whether prices are
 * there, and finally which price to show. The first check that fails settles the answer, and later
 * steps rely on the earlier ones, since the wallet is dereferenced only after it is known to
 * exist. The helpers above make hold the rules for targets, payment and tax wording.
 */
#include "core/display/NVWalletSlot.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiStrings.h"
#include "core/money/TargetName.h"

namespace nv {

namespace {

using AK = WalletAvailability::Kind;

// The wallet's own refusal comes first, then its target list, and the pricing's list only when the
// wallet has none. With no list at all nothing more is refused, while a list that is present but
// empty refuses every target.
bool listRefuses(const WalletInfo& wallet, const std::optional<PricingInfo>& pricing, const QString& target)
{
    if (!wallet.allows(target))
        return true;
    std::optional<QStringList> list = wallet.targets;
    if (!list && pricing)
        list = pricing->spendTargets;
    if (!list)
        return false;
    // Lists name sites as a group, so "site:example.com" is looked up as "site".
    const QString key = target.startsWith(u"site:") ? QStringLiteral("site") : target;
    return !list->contains(key);
}

bool payableNow(const PricedItem& item, const WalletInfo& wallet)
{
    // Both amounts are in minor units, and a balance equal to the price is enough.
    return item.pay.contains(QStringLiteral("wallet")) && wallet.spendableMinor >= item.amountMinor;
}

QString plusTax(const QString& price, const QString& language)
{
    const QString key = QStringLiteral("price.plusTax");
    const QString text = NVText::text(key, {QuobiStrings::Arg::text(price)}, language);
    // A bare key would hide the amount on a money card: the plain price then.
    return text == key ? price : text;
}

} // namespace

NVWalletSlot NVWalletSlot::make(const WalletAvailability& availability, const std::optional<PricingInfo>& pricing,
                                const QString& target, const QString& language)
{
    switch (availability.kind) {
    case AK::NotInBuild:
    case AK::EngineOutdated:
        return hidden();
    case AK::SignedOut:
        return signIn();
    case AK::Offline:
    case AK::Loading:
    case AK::Disabled:
        return message(availability.message());
    case AK::Ready:
        break;
    }
    if (!availability.wallet || !availability.wallet->walletActive)
        return hidden();
    const WalletInfo& wallet = *availability.wallet;

    if (listRefuses(wallet, pricing, target))
        return message(tr(QStringLiteral("mac.wallet.cantOpen"), TargetName::of(target), inLanguage(language)));
    const QList<PricedItem> minutes = pricing ? pricing->minutes() : QList<PricedItem>();
    if (minutes.isEmpty())
        return message(tr(QStringLiteral("wallet.x.loading"), inLanguage(language)));

    // Points into `minutes`, so that list has to stay alive and unchanged until the price is
    // written.
    const PricedItem* chosen = nullptr;
    for (const PricedItem& item : minutes) {
        // Takes the first match in list order, not the cheapest. With a balance of 300, a
        // wallet-only item at 500 is passed over for one at 200, but an item that also lists
        // "exact" is taken whatever the balance.
        if (payableNow(item, wallet) || item.pay.contains(QStringLiteral("exact"))) {
            chosen = &item;
            break;
        }
    }
    const QString balance = wallet.balanceText();
    // An empty price tells the card that nothing can be bought now, while the balance still shows.
    if (!chosen)
        return use(QString(), balance);
    const QString price = wallet.currency.text(chosen->amountMinor);
    // Tax wording is added only when the balance does not cover the item. `pricing` is set here,
    // because a chosen item can only come from it.
    if (!payableNow(*chosen, wallet) && pricing->taxWords == u"plus_tax")
        return use(plusTax(price, language), balance);
    return use(price, balance);
}

} // namespace nv
