/*
 * Turns the wallet JSON into a WalletInfo and answers what that record allows. Parsing goes from
 * the balance, which decides whether there is a record at all, to the optional parts, where a
 * missing figure takes a default or stays none. The helpers above fromJson read single numbers and
 * list entries; an entry without its key fields is dropped and the rest of the list is kept.
 * Amounts stay in minor units, and currency is used only when balanceText() writes one out.
 */
#include "core/money/WalletInfo.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyFormat.h"
#include "core/money/MoneyRead.h"
#include "core/setup/NVSetupCountries.h"

#include <QJsonArray>

#include <algorithm>

namespace nv {

namespace {

// Gives none rather than zero for an unreadable number, so the caller can try another key or
// choose its own default.
std::optional<qint64> num(const QJsonObject& o, const char* key)
{
    return JSONRead::int_(o.value(QLatin1String(key)));
}

// The item and the start date are required; the amount is not. It is taken from money.minor, then
// from amount_minor, and is 0 when neither can be read.
std::optional<PriceRise> priceRise(const QJsonValue& v)
{
    const auto o = MoneyRead::object(v);
    if (!o)
        return std::nullopt;
    const auto item = JSONRead::string(o->value(QStringLiteral("item")));
    const auto from = JSONRead::date(o->value(QStringLiteral("from")));
    if (!item || !from)
        return std::nullopt;
    std::optional<qint64> minor;
    if (const auto money = MoneyRead::object(o->value(QStringLiteral("money"))))
        minor = num(*money, "minor");
    if (!minor)
        minor = num(*o, "amount_minor");
    return PriceRise{*item, minor.value_or(0), *from};
}

// Only the purchase id is required, since it says which purchase the offer is for. A missing
// amount becomes 0, while a missing end date or reason stays none.
std::optional<RefundOffer> refundOffer(const QJsonValue& v)
{
    const auto o = MoneyRead::object(v);
    if (!o)
        return std::nullopt;
    const auto id = JSONRead::string(o->value(QStringLiteral("purchase_id")));
    if (!id)
        return std::nullopt;
    return RefundOffer{*id, num(*o, "amount_minor").value_or(0), JSONRead::date(o->value(QStringLiteral("until"))),
                       JSONRead::string(o->value(QStringLiteral("reason")))};
}

// Collects what the reader accepts, in the order of the array; a value that is no array gives an
// empty list. The cap counts accepted entries, so rejected ones do not use up room.
template <typename T, typename Read>
QList<T> listOf(const QJsonValue& v, Read read)
{
    QList<T> out;
    for (const QJsonValue& e : v.toArray()) {
        if (out.size() >= MoneyRead::kMaxEntries)
            break;
        if (auto r = read(e))
            out.append(*r);
    }
    return out;
}

} // namespace

std::optional<WalletInfo> WalletInfo::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return std::nullopt;
    // Accepts both shapes: an object holding the wallet under "wallet", or the wallet object
    // itself. The lookups below then work on one object.
    const QJsonObject w = MoneyRead::object(json->value(QStringLiteral("wallet"))).value_or(*json);
    // A missing flag counts as active, so a missing balance then means there is no usable record.
    const bool active = JSONRead::bool_(w.value(QStringLiteral("wallet_active"))).value_or(true);

    WalletInfo info;
    const auto balance = MoneyRead::object(w.value(QStringLiteral("balance")));
    if (!balance) {
        // An inactive wallet may come without a balance. It still yields a record, with the
        // default values, so callers can tell "inactive" from "nothing known", which is none.
        if (active)
            return std::nullopt;
        info.walletActive = false;
        return info;
    }
    info.walletActive = active;
    info.currency = MoneyCurrency::from(*balance);
    info.balanceMinor = std::max<qint64>(num(*balance, "minor").value_or(0), 0);
    // Without a figure of its own the whole balance counts as spendable: a balance of 500 and no
    // spendable_minor gives 500. This needs balanceMinor to be set first. Negative figures are
    // raised to 0.
    info.spendableMinor = std::max<qint64>(num(w, "spendable_minor").value_or(info.balanceMinor), 0);
    info.otherDeviceOnlyMinor = std::max<qint64>(num(w, "other_device_only_minor").value_or(0), 0);
    info.balanceCapMinor = num(w, "balance_cap_minor").value_or(0);
    info.keptReadyMinor = num(w, "kept_ready_minor");
    info.aboutMinutes = num(w, "about_minutes");

    const auto settings = MoneyRead::object(w.value(QStringLiteral("settings")));
    std::optional<bool> enabled;
    if (settings)
        enabled = JSONRead::bool_(settings->value(QStringLiteral("enabled")));
    if (!enabled)
        enabled = JSONRead::bool_(w.value(QStringLiteral("enabled")));
    // An inactive wallet is never enabled, whatever its settings say. Without a setting in either
    // place, enabled follows the active flag.
    info.enabled = enabled ? (*enabled && active) : active;

    // The value under settings wins over the one beside it. With the floor below, 3 gives 5 and 8
    // stays 8; a missing value reads as 5 and so takes the first branch, which keeps *warning from
    // being read while empty.
    std::optional<qint64> warning;
    if (settings)
        warning = num(*settings, "warning_seconds");
    if (!warning)
        warning = num(w, "warning_seconds");
    // A wait under six seconds is the floor of five.
    info.warningSeconds = warning.value_or(5) < 6 ? 5 : *warning;

    if (const auto week = MoneyRead::object(w.value(QStringLiteral("week"))))
        info.weekSpentMinor = num(*week, "spent_minor").value_or(0);
    if (const auto month = MoneyRead::object(w.value(QStringLiteral("month")))) {
        info.monthSpentMinor = num(*month, "spent_minor").value_or(0);
        info.monthMinutes = num(*month, "minutes").value_or(0);
    }
    info.limits = WalletLimits(MoneyRead::object(w.value(QStringLiteral("limits"))));
    info.priceRises = listOf<PriceRise>(w.value(QStringLiteral("price_rises")), priceRise);
    info.spendableOn = MoneyRead::texts(w.value(QStringLiteral("spendable_on")));
    info.refundOffers = listOf<RefundOffer>(w.value(QStringLiteral("refund_offers")), refundOffer);
    if (const auto test = MoneyRead::object(w.value(QStringLiteral("test_money"))))
        info.testMoneyMinor = num(*test, "balance_minor");
    // A value that is no array must leave targets at none, because allows() takes none as "no
    // restriction" and a present list as the full set of permitted targets.
    if (w.value(QStringLiteral("targets")).isArray())
        info.targets = MoneyRead::texts(w.value(QStringLiteral("targets")));
    if (const auto last = MoneyRead::object(w.value(QStringLiteral("last_month")))) {
        if (const auto month = JSONRead::string(last->value(QStringLiteral("month"))))
            info.lastMonth = LastMonth{*month, num(*last, "spent_minor").value_or(0), num(*last, "minutes").value_or(0)};
    }
    if (const auto q = MoneyRead::object(w.value(QStringLiteral("state_question")))) {
        // Comparing the optional with true makes a missing or unreadable flag count as not needed.
        if (JSONRead::bool_(q->value(QStringLiteral("needed"))) == true) {
            const QString country = JSONRead::string(q->value(QStringLiteral("country"))).value_or(QString())
                                        .trimmed().toUpper();
            // The code is trimmed and put in upper case before the check, so " us " is looked up
            // as "US". A code that isCountry() rejects, the empty one included, falls back to
            // "IN".
            info.stateQuestionCountry = NVSetupCountries::isCountry(country) ? country : QStringLiteral("IN");
        }
    }
    info.groupFixAvailable = JSONRead::bool_(w.value(QStringLiteral("group_fix_available"))) == true;
    if (const auto fix = MoneyRead::object(w.value(QStringLiteral("group_fix"))))
        info.groupFixCountry = JSONRead::string(fix->value(QStringLiteral("country")));
    return info;
}

QString WalletInfo::balanceText() const
{
    return currency.text(balanceMinor);
}

// The tiktok test comes first, so no list can permit such a target. With the list {"yt", "site"},
// "yt" matches exactly, "site:example.org" passes through the general "site" entry, and "ig" is
// refused.
bool WalletInfo::allows(const QString& target) const
{
    if (target.contains(u"tiktok"))
        return false;
    if (!targets)
        return true;
    if (targets->contains(target))
        return true;
    if (!target.startsWith(u"site:"))
        return false;
    return targets->contains(QStringLiteral("site")) || targets->contains(QStringLiteral("site:*"));
}

} // namespace nv
