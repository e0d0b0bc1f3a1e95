/*
 * Reads one priced item from JSON, refusing it without its name or price and filling the other
 * members as far as the object allows. A missing kind or minute count is taken from the dotted
 * item name.
 */
#include "core/money/PricedItem.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"
#include "core/money/MoneyWords.h"

namespace nv {

std::optional<PricedItem> PricedItem::fromJson(const QJsonObject& o)
{
    const auto item = JSONRead::string(o.value(QStringLiteral("item")));
    const auto amount = JSONRead::int_(o.value(QStringLiteral("amount_minor")));
    if (!item || !amount)
        return std::nullopt;
    PricedItem p;
    p.item = *item;
    p.amountMinor = *amount;
    // An item "pass.30" without "kind" and "minutes" becomes kind "pass" with 30 minutes. An
    // explicit "minutes" wins over the name, and a name with more or fewer than two parts leaves
    // the minutes at 0.
    const QStringList parts = item->split(u'.', Qt::SkipEmptyParts);
    p.kind = JSONRead::string(o.value(QStringLiteral("kind"))).value_or(parts.value(0));
    if (const auto m = JSONRead::int_(o.value(QStringLiteral("minutes"))))
        p.minutes = *m;
    else if ((p.kind == u"minutes" || p.kind == u"pass") && parts.size() == 2)
        p.minutes = MoneyWords::wholeText(parts[1]).value_or(0);
    p.pay = MoneyRead::texts(o.value(QStringLiteral("pay")));
    p.exactSmallestMinor = JSONRead::int_(o.value(QStringLiteral("exact_smallest_minor")));
    p.exactRail = JSONRead::string(o.value(QStringLiteral("exact_rail")));
    p.exactUsdMinor = JSONRead::int_(o.value(QStringLiteral("exact_usd_minor")));
    p.step = JSONRead::int_(o.value(QStringLiteral("step")));
    p.ladderMinor = MoneyRead::amounts(o.value(QStringLiteral("ladder_minor")));
    p.breakable = JSONRead::bool_(o.value(QStringLiteral("breakable"))).value_or(false);
    p.breaksToday = JSONRead::int_(o.value(QStringLiteral("breaks_today"))).value_or(0);
    return p;
}

} // namespace nv
