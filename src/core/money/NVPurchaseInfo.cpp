/*
 * Reads a purchase reply into plain amounts and words the toast from them. fromJson settles
 * missing or negative amounts to 0, so toast can format them without checks. A currency the reply
 * leaves out stays empty until toast puts the wallet's in its place.
 */
#include "core/money/NVPurchaseInfo.h"

#include "core/base/JSONRead.h"
#include "core/l10n/NVText.h"

#include <algorithm>

namespace nv {

std::optional<NVPurchaseInfo> NVPurchaseInfo::fromJson(const QJsonObject& reply)
{
    const QJsonValue value = reply.value(QStringLiteral("purchase"));
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject p = value.toObject();
    const auto status = JSONRead::string(p.value(QStringLiteral("status")));
    if (!status)
        return std::nullopt;
    NVPurchaseInfo info;
    info.status = *status;
    // The flat "credit_minor" wins; the nested "credit"."minor" is asked only when it can't be
    // read. toObject() turns a missing or non-object "credit" into an empty object, so the chain
    // needs no check of its own.
    auto credit = JSONRead::int_(p.value(QStringLiteral("credit_minor")));
    if (!credit)
        credit = JSONRead::int_(p.value(QStringLiteral("credit")).toObject().value(QStringLiteral("minor")));
    info.creditMinor = std::max<qint64>(0, credit.value_or(0));
    info.bonusMinor = std::max<qint64>(0, JSONRead::int_(p.value(QStringLiteral("bonus_minor"))).value_or(0));
    info.item = JSONRead::string(p.value(QStringLiteral("item")));
    if (const auto code = JSONRead::string(p.value(QStringLiteral("currency"))))
        info.currency = MoneyCurrency::from(QJsonObject{{QStringLiteral("currency"), *code}});
    return info;
}

NVPurchaseInfo::Toast NVPurchaseInfo::toast(const MoneyCurrency& walletCurrency, std::optional<qint64> balance,
                                            const std::optional<QString>& language) const
{
    const MoneyCurrency& c = currency ? *currency : walletCurrency;
    const auto money = [&](qint64 minor) { return c.text(minor); };
    const auto look = [&](const QString& key, const QuobiStrings::Args& args) { return trArgs(key, args, language); };
    Toast out;
    out.lead = look(QStringLiteral("wallet.notifAdded"), {QuobiStrings::Arg::text(money(creditMinor))});
    // With a known balance, even 0, the toast closes on it; without one it closes on a fixed
    // sentence.
    const QString closing = balance ? look(QStringLiteral("recharge.addedText3"), {QuobiStrings::Arg::text(money(*balance))})
                                    : look(QStringLiteral("wallet.neverMoney"), {});
    // The bonus goes before the closing sentence, with its plus sign added here; a bonus of 0
    // leaves the closing alone.
    out.text = bonusMinor >= 1
        ? look(QStringLiteral("recharge.bonusAddedAmt"), {QuobiStrings::Arg::text(QStringLiteral("+") + money(bonusMinor))})
            + QLatin1Char(' ') + closing
        : closing;
    return out;
}

} // namespace nv
