/*
 * Parses one refundable top-up, decides whether it can be given back now, and formats refund
 * amounts. Only a bad purchase id rejects the entry; other gaps keep a default or stay empty, and
 * openForRefund then judges what was read.
 */
#include "core/money/NVRefundTopup.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyCurrency.h"
#include "core/money/NVCheckout.h"

namespace nv {

std::optional<NVRefundTopup> NVRefundTopup::fromJson(const QJsonObject& json)
{
    const std::optional<QString> id = NVCheckout::validID(json.value(QStringLiteral("purchase_id")));
    if (!id)
        return std::nullopt;
    const auto amount = [&](const char* key) { return JSONRead::int_(json.value(QLatin1String(key))); };
    const auto text = [&](const char* key) { return JSONRead::string(json.value(QLatin1String(key))); };
    NVRefundTopup t;
    t.purchaseID = *id;
    // Falling back on the member itself keeps the default from the struct, here "wallet".
    t.kind = text("kind").value_or(t.kind);
    t.paid = text("paid");
    t.refundableMinor = amount("refundable_minor").value_or(0);
    t.removesMinor = amount("removes_minor");
    t.bonusMinor = amount("bonus_minor");
    t.currency = text("currency").value_or(t.currency);
    t.until = JSONRead::date(json.value(QStringLiteral("until")));
    t.openRequest = text("open_request");
    // A missing flag reads as false, and NVRefundOptions then drops the top-up.
    t.money = JSONRead::bool_(json.value(QStringLiteral("money"))).value_or(false);
    t.selfServe = JSONRead::bool_(json.value(QStringLiteral("self_serve"))).value_or(false);
    return t;
}

bool NVRefundTopup::openForRefund(const QDateTime& now) const
{
    // A withdrawal needs no self-serve flag. A missing end date, or one equal to `now`, means
    // closed.
    return money && !openRequest && (selfServe || kind == u"withdrawal") && until && *until > now
           && refundableMinor >= 1;
}

QString refundMoneyText(qint64 minor, const QString& currency)
{
    const MoneyCurrency c = MoneyCurrency::from(QJsonObject{{QStringLiteral("currency"), currency.toUpper()}});
    return c.text(minor);
}

} // namespace nv
