/*
 * Turns the wallet, the prices and the spending limits into the finished texts and options of the
 * duration picker, and words refusals. make() is the main path: it prices and enables each item
 * through payableNow() and passesLimits(), then adds notes on the checkout minimum and the limits.
 * The functions keep no state and take the language as an argument, so the same input gives the
 * same result. SpendFlow uses refusal() for failed price questions and for some refused payments.
 */
#include "core/wallet/SpendPickData.h"

#include "core/base/WholeNumber.h"
#include "core/l10n/NVText.h"
#include "core/money/MoneyDates.h"

#include <algorithm>

namespace nv {

namespace {

using Arg = QuobiStrings::Arg;

QString plusTax(const QString& amount, const QString& language)
{
    // If the text can't be rendered, its key is shown in place of an empty price.
    return QuobiStrings::render(QStringLiteral("price.plusTax"), language, {Arg::text(amount)})
        .value_or(QStringLiteral("price.plusTax"));
}

QString dayMonth(const std::optional<QDateTime>& date, const QString& language)
{
    // A missing date becomes an empty string inside the sentence, not a reason to drop the
    // sentence.
    return date ? MoneyDates::dayMonth(*date, language) : QString();
}

bool payableNow(const PricedItem& item, const WalletInfo& wallet)
{
    // Goes by the spendable amount, not the balance, and an exact match is enough. The item must
    // also accept payment from the wallet.
    return item.pay.contains(QStringLiteral("wallet")) && wallet.spendableMinor >= item.amountMinor;
}

} // namespace

bool SpendPickData::passesLimit(qint64 limit, qint64 spent, qint64 price)
{
    // A limit of 0 or less means none. Reaching the limit exactly is allowed: with a limit of 1000
    // and 800 spent, a price of 200 fits and 201 doesn't. The sum saturates because a wrapped,
    // negative one would let any price through.
    return limit > 0 && limit < WholeNumber::saturatingAdd(spent, price);
}

bool SpendPickData::passesLimits(const WalletLimits& l, qint64 price)
{
    return passesLimit(l.dayInForce(), l.spentTodayMinor, price) || passesLimit(l.monthInForce(), l.spentMonthMinor, price);
}

std::optional<QString> SpendPickData::limitNoteFor(const WalletLimits& l, const MoneyCurrency& c,
                                                const QList<PricedItem>& items, const QString& language)
{
    const qint64 day = l.dayInForce();
    const qint64 month = l.monthInForce();
    // Both come from the server: a room past the 64-bit range stops at its edge.
    const qint64 dayRoom = WholeNumber::saturatingSub(day, l.spentTodayMinor);
    const qint64 monthRoom = WholeNumber::saturatingSub(month, l.spentMonthMinor);
    const QString in = language;
    // Without a daily limit the room is meaningless (0 minus what was spent), hence the test for a
    // limit first. A limit already used up is reported whatever the items cost, the daily one
    // before the monthly one.
    if (day > 0 && dayRoom <= 0)
        return tr(QStringLiteral("limit.dayReached"), c.text(day), inLanguage(in));
    if (month > 0 && monthRoom <= 0)
        return tr(QStringLiteral("limit.monthReached"), c.text(month), dayMonth(l.monthResetsAt, language),
                  inLanguage(in));
    const bool passed = std::any_of(items.begin(), items.end(),
                                    [&](const PricedItem& item) { return passesLimits(l, item.amountMinor); });
    // While every item still fits, there is nothing to warn about and the note stays absent.
    if (!passed)
        return std::nullopt;
    // With one limit only, the note names that one.
    const bool namesMonth = month > 0 && (day <= 0 || monthRoom < dayRoom);
    // The tighter limit is named: with 300 left today and 200 left this month it is the monthly
    // one, and on a tie the daily one.
    if (namesMonth)
        return tr(QStringLiteral("limit.monthLeft"), c.text(std::max<qint64>(monthRoom, 0)), c.text(month),
                  dayMonth(l.monthResetsAt, language), inLanguage(in));
    // A daily limit is in force here: some item passed a limit, and a monthly limit on its own was
    // handled above.
    return tr(QStringLiteral("limit.dayLeft"), c.text(std::max<qint64>(dayRoom, 0)), c.text(day), inLanguage(in));
}

QString SpendPickData::headingFor(const QString& appName, const QString& language)
{
    return tr(QStringLiteral("spend.howLong"), appName, inLanguage(language));
}

SpendPickData SpendPickData::make(const QString& target, const QString& appName,
                                  const std::optional<WalletInfo>& wallet, const std::optional<PricingInfo>& pricing,
                                  const std::optional<MoneyError>& error, const QString& language)
{
    SpendPickData d;
    d.heading = headingFor(appName, language);
    // Without a wallet there is no currency to write prices in, so only the heading and the reason
    // are filled in and no options are listed.
    if (!wallet) {
        d.have = error ? error->message : tr(QStringLiteral("wallet.offline"), inLanguage(language));
        return d;
    }
    const MoneyCurrency& c = wallet->currency;
    d.have = tr(QStringLiteral("spend.haveMoney"), c.text(wallet->balanceMinor), inLanguage(language));
    // Missing pricing gives no items, so the balance is shown with an empty list of options.
    const QList<PricedItem> items = pricing ? pricing->minutes() : QList<PricedItem>();
    const bool beforeTax = pricing && pricing->taxWords == u"plus_tax";
    const WalletLimits& l = wallet->limits;
    for (const PricedItem& item : items) {
        const bool now = payableNow(item, *wallet);
        const bool exact = item.pay.contains(QStringLiteral("exact"));
        SpendOptionData o;
        o.item = item.item;
        o.minutes = item.minutes;
        o.minor = item.amountMinor;
        o.price = c.text(item.amountMinor);
        // The tax words are added only when the wallet can't pay for the item now. The price text
        // can therefore differ in form between options of the same list.
        if (beforeTax && !now)
            o.price = plusTax(o.price, language);
        o.label = QString::number(item.minutes) + QLatin1Char(' ')
                  + tr(QStringLiteral("unit.min"), item.minutes, inLanguage(language));
        // All four must hold: the wallet is on, some way to pay exists, no limit is passed and the
        // target is allowed. A disabled option is still listed with its price.
        o.enabled = wallet->enabled && (now || exact) && !passesLimits(l, item.amountMinor) && wallet->allows(target);
        o.accessibleName = o.label + QStringLiteral(", ") + o.price;
        d.options << o;
    }

    // Collects the items that can be paid neither from the wallet now nor by an exact checkout; a
    // single one is enough for a note.
    QList<PricedItem> unpayable;
    for (const PricedItem& item : items)
        if (!payableNow(item, *wallet) && !item.pay.contains(QStringLiteral("exact")))
            unpayable << item;
    if (!unpayable.isEmpty()) {
        std::optional<qint64> floor;
        // Takes the highest of the known minimums, so 500 and 1000 give 1000. Items without a
        // minimum are skipped.
        for (const PricedItem& item : unpayable)
            if (item.exactSmallestMinor)
                floor = std::max(floor.value_or(*item.exactSmallestMinor), *item.exactSmallestMinor);
        // An amount is named only if a checkout exists and the minimum is at least one minor unit;
        // otherwise the note says that only the wallet will do.
        if (pricing && pricing->checkout && floor && *floor >= 1) {
            QString amount = c.text(*floor);
            if (beforeTax)
                amount = plusTax(amount, language);
            d.floorNote = tr(QStringLiteral("spend.webFloor"), amount, inLanguage(language));
        } else {
            d.floorNote = tr(QStringLiteral("spend.webWalletOnly"), inLanguage(language));
        }
    }
    d.limitNote = limitNoteFor(wallet->limits, wallet->currency, items, language);
    return d;
}

QString SpendPickData::how(const std::optional<SpendOptionData>& chosen, const std::optional<WalletInfo>& wallet,
                           const QString& language)
{
    // Needs both a choice and a wallet; without either, the general explanation is given.
    if (chosen && wallet && wallet->spendableMinor < chosen->minor)
        return tr(QStringLiteral("spend.short"), wallet->currency.text(wallet->balanceMinor), chosen->price,
                  inLanguage(language));
    return tr(QStringLiteral("spend.how"), inLanguage(language));
}

QString SpendPickData::refusal(const MoneyError& error, const MoneyCurrency& currency, const QString& language)
{
    const QString& code = error.code;
    if (code == u"spend_cap_reached") {
        const QString cap = currency.text(error.capMinor.value_or(0));
        // Any period other than "month", even a missing one, is worded as the daily limit.
        if (error.period == u"month")
            return tr(QStringLiteral("limit.monthReached"), cap, dayMonth(error.resetsAt, language),
                      inLanguage(language));
        return tr(QStringLiteral("limit.dayReached"), cap, inLanguage(language));
    }
    // Without a smallest amount there is no figure to name, so this code falls through to the
    // general sentence at the end.
    if (code == u"exact_not_available" && error.smallestMinor)
        return tr(QStringLiteral("spend.webFloor"), currency.text(*error.smallestMinor), inLanguage(language));
    if (code == u"price_changed")
        return tr(QStringLiteral("spend.x.priceChanged"), inLanguage(language));
    if (code == u"account_review")
        return tr(QStringLiteral("mac.wallet.accountReview"), inLanguage(language));
    // Every other code is told that nothing was taken. That holds for a price question, which pays
    // nothing; SpendFlow::refused() therefore sends only two payment codes here and words the rest
    // itself.
    return tr(QStringLiteral("spend.failedNothingTaken"), error.message, inLanguage(language));
}

} // namespace nv
