/*
 * Reads the price list from JSON and answers queries for its items by kind. Without a rate version
 * there is no result; other missing members fall back to defaults, so a partial answer still gives
 * a usable list. The item queries filter and sort copies on each call, leaving `items` in the
 * order it was read.
 */
#include "core/money/PricingInfo.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

#include <QJsonArray>

#include <algorithm>

namespace nv {

namespace {

// `key` picks the member to sort by, so one helper serves both price and minutes order. The stable
// sort keeps items with equal keys in their list order.
QList<PricedItem> ofKind(const QList<PricedItem>& items, const QString& kind, qint64 PricedItem::*key)
{
    QList<PricedItem> out;
    for (const PricedItem& i : items) {
        if (i.kind == kind)
            out.append(i);
    }
    std::stable_sort(out.begin(), out.end(), [key](const PricedItem& a, const PricedItem& b) { return a.*key < b.*key; });
    return out;
}

} // namespace

std::optional<PricingInfo> PricingInfo::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return std::nullopt;
    // Accepts both shapes: an object holding "pricing", or the price list itself when no such
    // object is inside.
    const QJsonObject o = MoneyRead::object(json->value(QStringLiteral("pricing"))).value_or(*json);
    const auto version = JSONRead::string(o.value(QStringLiteral("rate_version")));
    if (!version)
        return std::nullopt;

    PricingInfo p;
    p.rateVersion = *version;
    const auto group = MoneyRead::object(o.value(QStringLiteral("group")));
    p.currency = MoneyCurrency::from(group);
    if (group) {
        // Falls back to the member's own default, so a group without an id keeps the default
        // group.
        p.groupID = JSONRead::string(group->value(QStringLiteral("id"))).value_or(p.groupID);
        p.country = JSONRead::string(group->value(QStringLiteral("country")));
    }
    const auto flag = [&](const QJsonObject& from, const char* key, bool fallback) {
        return JSONRead::bool_(from.value(QLatin1String(key))).value_or(fallback);
    };
    const auto num = [](const QJsonObject& from, const char* key, qint64 fallback) {
        return JSONRead::int_(from.value(QLatin1String(key))).value_or(fallback);
    };
    p.sold = flag(o, "sold", true);
    p.notSoldReason = JSONRead::string(o.value(QStringLiteral("reason")));
    p.walletActive = flag(o, "wallet_active", true);
    p.checkout = JSONRead::string(o.value(QStringLiteral("checkout")));
    p.items = JSONRead::list<PricedItem>(o.value(QStringLiteral("items")));
    p.firstBonusMinor = num(o, "first_bonus_minor", 0);
    p.firstBonusOffered = flag(o, "first_bonus_offered", false);
    p.balanceCapMinor = num(o, "balance_cap_minor", 0);

    const auto rules = MoneyRead::object(o.value(QStringLiteral("rules")));
    // Without "rules" an empty object stands in, so each rule below takes its fallback and needs
    // no check of its own.
    const QJsonObject r = rules.value_or(QJsonObject());
    const qint64 notice = num(r, "notice_seconds", 5);
    // Holds the notice to at least 5 seconds: 0, 3 or a negative number becomes 5, while 6 and
    // above pass unchanged.
    p.noticeSeconds = notice < 6 ? 5 : notice;
    if (const auto tax = MoneyRead::object(o.value(QStringLiteral("tax"))))
        p.taxWords = JSONRead::string(tax->value(QStringLiteral("words")));
    p.spendableOn = MoneyRead::texts(o.value(QStringLiteral("spendable_on")));
    p.cancelStartSeconds = num(r, "cancel_start_seconds", 0);
    p.passMaxPerDay = num(r, "pass_max_per_day", 3);
    p.passLockDays = num(r, "pass_lock_days", 2);
    p.passEndBuyAnother = flag(r, "pass_end_buy_another", true);
    const QJsonObject emergency = MoneyRead::object(o.value(QStringLiteral("emergency"))).value_or(QJsonObject());
    p.bannerMaxDays = num(emergency, "banner_max_days", 3);
    p.bannerWindowDays = num(emergency, "banner_window_days", 7);
    // Stays unset unless the rules carry an array, which keeps "no list given" apart from a list
    // that is given but empty.
    if (rules && r.value(QStringLiteral("spend_targets")).isArray())
        p.spendTargets = MoneyRead::texts(r.value(QStringLiteral("spend_targets")));
    // An entry may be a plain text or an object with a "text" member; one that yields neither is
    // skipped. A value that is not an array gives no entries.
    for (const QJsonValue& e : o.value(QStringLiteral("disclosures")).toArray()) {
        if (auto t = MoneyRead::text(e))
            p.disclosures.append(*t);
        else if (auto inner = MoneyRead::text(e.toObject().value(QStringLiteral("text"))))
            p.disclosures.append(*inner);
    }
    return p;
}

QList<PricedItem> PricingInfo::topups() const
{
    return ofKind(items, QStringLiteral("topup"), &PricedItem::amountMinor);
}

QList<PricedItem> PricingInfo::minutes() const
{
    return ofKind(items, QStringLiteral("minutes"), &PricedItem::minutes);
}

QList<PricedItem> PricingInfo::passes() const
{
    return ofKind(items, QStringLiteral("pass"), &PricedItem::minutes);
}

std::optional<PricedItem> PricingInfo::breakItem() const
{
    // The first break in list order wins; further ones are ignored.
    for (const PricedItem& i : items) {
        if (i.kind == u"break")
            return i;
    }
    return std::nullopt;
}

} // namespace nv
