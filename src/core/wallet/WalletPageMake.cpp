// WalletPageData::make reads the wallet store's last refusal, a record of the
// wallet desks, so it is built here above them; the rest of the page's words
// live with the money records.
#include "core/money/WalletPageData.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiStrings.h"
#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/PlatformNames.h"
#include "core/money/MoneyDates.h"
#include "core/money/MoneyWords.h"
#include "core/money/RechargeData.h"
#include "core/wallet/MoneyError.h"

namespace nv {

namespace {

// Checks the English texts whatever the page's language, so a reason without any wording can be
// replaced by a general sentence instead of showing its key.
bool reasonKnown(const QString& key)
{
    const QString en = QStringLiteral("en");
    return QuobiStrings::has(key, en) || NVExtraStrings::text(key, {}, en).has_value();
}

} // namespace

// Builds the page in one pass with two early exits: no wallet gives only a message (the error's,
// or loading), and an inactive wallet gives only the not-sold line. Past both, ready is set and
// the optional lines are filled only when their data exists. Pricing may be missing throughout, so
// each use of it is guarded.
WalletPageData WalletPageData::make(const std::optional<WalletInfo>& wallet,
                                    const std::optional<PricingInfo>& pricing, const QList<MoneyRow>& rows,
                                    const QSet<QString>& kept, const QList<UseSector>& sectors,
                                    const std::optional<MoneyError>& error, const QString& language,
                                    const QDateTime& now, bool rowsComplete, const QSet<QString>& summarySeen)
{
    const InLanguage in = inLanguage(language);
    // Adds the page's language after the arguments, so callers cannot forget it.
    const auto text = [&](const char* key, const auto&... args) {
        return nv::tr(QString::fromLatin1(key), args..., in);
    };
    WalletPageData d;
    if (!wallet) {
        d.message = error ? error->message : text("wallet.x.loading");
        return d;
    }
    if (!wallet->walletActive) {
        d.message = text("wallet.notSoldHere");
        return d;
    }
    const WalletInfo& w = *wallet;
    const MoneyCurrency& c = w.currency;
    const auto money = [&](qint64 minor) { return c.text(minor); };
    const QList<PricedItem> topups = pricing ? pricing->topups() : QList<PricedItem>();

    d.ready = true;
    // The wallet's figures still show; only an offline code adds a message above them, and other
    // errors are not told here.
    if (error && offlineCodes().contains(error->code))
        d.message = text("wallet.offline");
    d.balance = money(w.balanceMinor);
    d.closing = d.balance;
    d.balanceMinor = w.balanceMinor;
    // With top-ups of 500, 1000, 2000 and 5000 the marks are 500 and 2000; with just 500 and 1000
    // the last one, 1000, is the upper mark. Without top-ups both keep their defaults.
    if (!topups.isEmpty()) {
        d.jarLowBelow = topups.first().amountMinor;
        d.jarPlentyFrom = topups.size() >= 3 ? topups[2].amountMinor : topups.last().amountMinor;
    }
    d.plusTax = pricing && pricing->taxWords == u"plus_tax";
    // Stops at the first positive credit, so calling it the newest relies on rows arriving newest
    // first.
    for (const MoneyRow& row : rows) {
        if ((row.kind == u"topup" || row.kind == u"credit" || row.kind == u"purchase" || row.kind == u"exact_topup")
            && row.amountMinor > 0) {
            d.newestCreditID = row.id;
            d.newestCreditAmount = money(row.amountMinor);
            d.newestCreditPurchase = row.purchaseID;
            break;
        }
    }
    // Held to the balance: 800 kept ready on a balance of 500 shows 500.
    if (w.keptReadyMinor && *w.keptReadyMinor >= 1)
        d.keptReady = text("wallet.keptReady", money(std::min(w.balanceMinor, *w.keptReadyMinor)));
    if (w.aboutMinutes && *w.aboutMinutes >= 1)
        d.aboutMinutes = text("wallet.aboutMinutes", QString::number(*w.aboutMinutes));
    d.weekLine = text("wallet.weekLine", money(w.weekSpentMinor));
    d.monthLine = text("wallet.monthLine", money(w.monthSpentMinor));
    const WalletLimits& l = w.limits;
    d.limitsLine = text("wallet.limitsLine", money(l.spentTodayMinor), money(l.dayInForce()),
                        money(l.spentMonthMinor), money(l.monthInForce()));
    if (w.otherDeviceOnlyMinor >= 1)
        d.androidOnly = text("wallet.androidOnly", money(w.otherDeviceOnlyMinor));

    // The wallet's own list wins; the pricing list stands in only when that is empty.
    const QStringList platforms = !w.spendableOn.isEmpty() ? w.spendableOn
                                  : pricing                 ? pricing->spendableOn
                                                            : QStringList();
    if (!platforms.isEmpty()) {
        QStringList names;
        for (const QString& p : platforms)
            names << PlatformNames::name(p);
        d.spendableOn = text("wallet.spendableOn", MoneyWords::list(names, language));
    }
    if (pricing && pricing->country)
        // The chip names the platform the prices are for: this one.
        d.priceChip = text("wallet.priceChip", MoneyWords::country(pricing->country, language), PlatformNames::name(QStringLiteral("mac")));

    // A positive cap on the wallet wins over the one in pricing. Zero means no cap, which leaves
    // every card enabled and drops the cap line.
    const qint64 cap = w.balanceCapMinor > 0 ? w.balanceCapMinor : pricing ? pricing->balanceCapMinor : 0;
    const bool capped = cap >= 1;
    d.canTopUp = pricing && pricing->checkout && !topups.isEmpty();
    // Told only once pricing is loaded; while it is missing, canTopUp is false without a reason
    // given. The search covers all priced items, not just the top-ups.
    if (pricing && !pricing->checkout) {
        const bool usd = std::any_of(pricing->items.begin(), pricing->items.end(),
                                     [](const PricedItem& i) { return i.exactRail == u"paddle-usd"; });
        d.noCheckout = usd ? text("mac.wallet.noCheckoutUsd") : text("mac.wallet.noCheckout");
    }
    // Zero unless the first bonus is on offer, so the cap test below counts it only then.
    const qint64 bonus = pricing && pricing->firstBonusOffered ? pricing->firstBonusMinor : 0;
    QStringList blocked;
    for (const PricedItem& item : topups) {
        TopupCardData card;
        card.item = item.item;
        card.minor = item.amountMinor;
        card.amount = money(item.amountMinor);
        card.add = text("wallet.add");
        if (d.plusTax)
            card.taxShort = text("price.taxShort");
        // A top-up that does not fit under the cap stays listed but disabled, and its amount is
        // collected for the capNow line.
        card.enabled = !capped || !RechargeData::overCap(w.balanceMinor, item.amountMinor, bonus, cap);
        card.accessibleName = text("recharge.titleMoney", card.amount);
        if (!card.enabled)
            blocked << card.amount;
        d.topups << card;
    }
    if (pricing && pricing->firstBonusMinor > 0 && pricing->firstBonusOffered)
        d.firstBonus = text("wallet.firstBonusAmt", QStringLiteral("+") + money(pricing->firstBonusMinor));
    if (capped)
        d.capLine = text("wallet.cap", money(cap));
    if (!blocked.isEmpty())
        d.capNow = text("wallet.capNow", MoneyWords::list(blocked, language), money(cap));
    d.taxLine = taxLineOf(pricing ? pricing->taxWords : std::nullopt, language);
    // Only the india group gets the Razorpay wording; every other group gets Paddle's.
    if (pricing)
        d.payVia = pricing->groupID == u"india" ? text("pay.via.webRazorpay") : text("pay.via.webPaddle");

    for (const PriceRise& rise : w.priceRises)
        d.priceRises << text("wallet.priceRise", MoneyDates::dayMonth(rise.from, language), itemName(rise.item, language),
                             money(rise.minor));
    for (const RefundOffer& offer : w.refundOffers) {
        // Offers whose purchase the caller lists as kept are left out.
        if (kept.contains(offer.purchaseID))
            continue;
        RefundOfferData o;
        o.purchaseID = offer.purchaseID;
        const QString amount = money(offer.amountMinor);
        // A reason "late" would look up "spend.reason.late". When that key has no text, or no
        // reason came, the offer falls back to the general sentence.
        const QString reasonKey = offer.reason ? QStringLiteral("spend.reason.") + *offer.reason : QString();
        if (offer.reason && reasonKnown(reasonKey))
            o.text = text("spend.creditedInstead2", amount, nv::tr(reasonKey, in));
        else
            o.text = text("wallet.refundOffer", amount);
        o.keepLabel = text("spend.keepBalance");
        o.refundLabel = text("spend.refundIt", amount);
        d.refundOffers << o;
    }
    for (const UseSector& s : sectors) {
        UseRowData row;
        row.target = s.key;
        row.name = s.name;
        // Zero free minutes gives a closed chip and leaves open and freeMinutes at their defaults;
        // 12 gives an open row with 12 in its chip.
        if (s.freeLeftMinutes < 1) {
            row.chip = text("wallet.closed");
        } else {
            row.chip = text("wallet.left", QString::number(s.freeLeftMinutes));
            row.open = true;
            row.freeMinutes = s.freeLeftMinutes;
        }
        // Joins name and chip, so the row's state is spoken along with its name.
        row.accessibleName = row.name + QStringLiteral(", ") + row.chip;
        d.use << row;
    }
    for (const MoneyRow& row : rows)
        d.rows << statementRow(row, c, language);
    if (d.rows.isEmpty())
        d.noRows = text("wallet.noRows");
    // Gets all rows plus whether they are complete, since a summary from part of them could fall
    // short.
    d.monthSummary = MonthSummaryData::make(w, rows, rowsComplete, now, summarySeen, language);
    return d;
}

} // namespace nv
