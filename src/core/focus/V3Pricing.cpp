/*
 * Reads the price list reply once into a plain value and answers price questions from it.
 * PricingInfo decides whether there is a list at all; the group, the slow-exit rules and the
 * durations are then read leniently, each with a fallback. The price texts build on that result:
 * money() gives the bare local text, while exact() chooses between dollars and local money by the
 * checkout rail.
 */
#include "core/focus/V3Pricing.h"

#include "core/base/JSONRead.h"
#include "core/focus/FocusWire.h"
#include "core/kit/V3Money.h"
#include "core/money/MoneyFormat.h"
#include "core/money/MoneyRead.h"


namespace nv {

const QList<qint64>& V3Pricing::defaultDurations()
{
    static const QList<qint64> list{15, 25, 30, 45, 60, 120, 240, 480, 0};
    return list;
}

std::optional<V3Pricing> V3Pricing::from(const QJsonObject& reply)
{
    // This is the only step that can reject the reply; whatever fails to read further down falls
    // back to a default or stays empty.
    auto info = PricingInfo::fromJson(reply);
    if (!info)
        return std::nullopt;
    const QJsonObject o = MoneyRead::object(reply.value(QStringLiteral("pricing"))).value_or(reply);
    V3Pricing p;
    p.info = *info;
    const auto groupJson = MoneyRead::object(o.value(QStringLiteral("group")));
    // A missing group and one that V3Group cannot read are treated alike, so p.group is filled on
    // both paths.
    if (auto group = groupJson ? V3Group::fromJson(*groupJson) : std::nullopt) {
        p.group = *group;
    } else {
        // The currency tables fill what the list leaves out.
        p.group = {info->groupID, info->currency.code, info->currency.decimals, info->currency.symbol, info->country};
    }
    p.exactFallback = JSONRead::string(o.value(QStringLiteral("exact_fallback")));
    const QJsonObject rules = MoneyRead::object(o.value(QStringLiteral("rules"))).value_or(QJsonObject());
    p.slowMode = JSONRead::string(rules.value(QStringLiteral("slow_mode")));
    // Zero stands for an absent or unreadable number here and for the wait below.
    p.slowHoldSeconds = JSONRead::int_(rules.value(QStringLiteral("slow_hold_seconds"))).value_or(0);
    p.slowWaitMinutes = JSONRead::int_(rules.value(QStringLiteral("slow_wait_minutes"))).value_or(0);
    p.autoOnWhen = MoneyRead::texts(rules.value(QStringLiteral("auto_on_when")));
    const QJsonValue durations = o.value(QStringLiteral("deep_durations"));
    if (durations.isArray()) {
        for (const QJsonValue& v : durations.toArray()) {
            // A day and a half is longer than any session the engine keeps.
            if (const auto m = JSONRead::int_(v); m && *m >= 0 && *m <= 2160 && p.deepDurations.size() < 20)
                p.deepDurations.append(*m);
        }
    }
    // Also reached when the array held nothing but rejected entries, so the list of lengths never
    // ends up empty.
    if (p.deepDurations.isEmpty())
        p.deepDurations = defaultDurations();
    return p;
}

std::optional<V3Pricing::Item> V3Pricing::item(const QString& id) const
{
    // With duplicate ids the first entry in the list wins.
    for (const Item& i : info.items) {
        if (i.item == id)
            return i;
    }
    return std::nullopt;
}

bool V3Pricing::breakSold() const
{
    // Being listed is not enough; the entry must also be marked breakable.
    const auto b = item(FocusWire::breakItem);
    return b && b->breakable;
}

bool V3Pricing::plusTax() const
{
    return info.taxWords == QStringLiteral("plus_tax");
}

QString V3Pricing::money(qint64 amount, const QString& lang) const
{
    return V3Money::text(amount, group, lang, false);
}

QString V3Pricing::exact(qint64 amount, const std::optional<Item>& it, const QString& lang) const
{
    // The item's own rail goes before the list's fallback rail.
    const std::optional<QString> rail = it && it->exactRail ? it->exactRail : exactFallback;
    // The dollar figure belongs to the item's listed amount. Any other amount has no known dollar
    // price and is written as local money, with the tax wording if the list asks for it.
    if (it && rail == FocusWire::dollarRail && it->exactUsdMinor && amount == it->amountMinor)
        return withDollars(*it->exactUsdMinor, amount, lang);
    return V3Money::text(amount, group, lang, plusTax());
}

QString V3Pricing::withDollars(qint64 usdCents, qint64 local, const QString& lang) const
{
    return usdText(usdCents) + QStringLiteral(" (") + money(local, lang) + QLatin1Char(')');
}

QString usdText(qint64 cents)
{
    return MoneyFormat::writeAmount(cents, 2, 2, QStringLiteral("US$"), QString(), false);
}

} // namespace nv
