/*
 * Reads a priced offer in two stages, first the fields this type insists on, then the full
 * `MoneyIntent`, and gives none if either fails. The deep-focus extras are optional and never
 * cause a refusal. `priceText` later combines the offer with the price list.
 */
#include "core/focus/V3Intent.h"

#include "core/base/JSONRead.h"
#include "core/focus/FocusWire.h"
#include "core/kit/V3Money.h"
#include "core/money/MoneyRead.h"

namespace nv {

std::optional<V3Intent> V3Intent::from(const QJsonObject& reply, const QDateTime& received, double receivedUptime)
{
    // The offer may be wrapped in "intent" or be the reply itself; the extras below are read from
    // whichever was found.
    const QJsonObject o = MoneyRead::object(reply.value(QStringLiteral("intent"))).value_or(reply);
    const QJsonObject price = MoneyRead::object(o.value(QStringLiteral("price"))).value_or(QJsonObject());
    if (!JSONRead::string(o.value(QStringLiteral("intent_id"))) || !JSONRead::string(o.value(QStringLiteral("item")))
        || !JSONRead::int_(price.value(QStringLiteral("minor"))))
        return std::nullopt;
    auto money = MoneyIntent::fromJson(reply, received, receivedUptime);
    if (!money)
        return std::nullopt;
    V3Intent intent;
    intent.money = *money;
    const QJsonObject deep = MoneyRead::object(o.value(QStringLiteral("deep"))).value_or(QJsonObject());
    intent.deepStep = JSONRead::int_(deep.value(QStringLiteral("step")));
    intent.iphoneKeepsRunning = JSONRead::bool_(o.value(QStringLiteral("iphone_keeps_running"))).value_or(false);
    const QJsonObject exact = MoneyRead::object(o.value(QStringLiteral("exact"))).value_or(QJsonObject());
    intent.exactLocalMinor = JSONRead::int_(exact.value(QStringLiteral("local_minor")));
    return intent;
}

QString V3Intent::priceText(const V3Pricing& pricing, const QString& lang) const
{
    // The price list's rail is used only when the offer names none.
    const std::optional<QString> rail = exactRail() ? exactRail() : pricing.exactFallback;
    // Dollars need an exact payment, the dollar rail and a dollar amount; lacking one of them, the
    // local price is shown. Without an exact local amount, the offer's own price stands beside the
    // dollars.
    if (isExact() && rail == FocusWire::dollarRail && exactUsdMinor())
        return pricing.withDollars(*exactUsdMinor(), exactLocalMinor.value_or(priceMinor()), lang);
    return V3Money::text(priceMinor(), pricing.group, lang, isExact() && pricing.plusTax());
}

} // namespace nv
