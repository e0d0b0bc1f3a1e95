/*
 * Reads an intent from a server reply in which the identifier alone is required; other members
 * stay absent or take a default, so a partial reply still yields a record. Nested objects that are
 * missing read as empty ones, which lets the lookups run without checks in between. The moment of
 * arrival is stored and also given to the timing, so both rest on the same clock reading.
 */
#include "core/money/MoneyIntent.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

const QString nv::MoneyIntent::kPayWallet = QStringLiteral("wallet");
const QString nv::MoneyIntent::kPayExact = QStringLiteral("exact");

namespace nv {

namespace {

QJsonObject objectAt(const QJsonObject& o, const char* key)
{
    return MoneyRead::object(o.value(QLatin1String(key))).value_or(QJsonObject());
}

} // namespace

std::optional<MoneyIntent> MoneyIntent::fromJson(const QJsonObject& reply, const QDateTime& received,
                                                 double receivedUptime)
{
    // The intent may sit under "intent" or be the reply itself. The whole reply is still needed
    // below, where the timing receives both objects.
    const QJsonObject o = MoneyRead::object(reply.value(QStringLiteral("intent"))).value_or(reply);
    const auto text = [](const QJsonObject& from, const char* key) {
        return JSONRead::string(from.value(QLatin1String(key)));
    };
    const auto amount = [](const QJsonObject& from, const char* key) {
        return JSONRead::int_(from.value(QLatin1String(key)));
    };

    MoneyIntent intent;
    // "intent_id" wins over "id" when both can be read.
    auto id = text(o, "intent_id");
    if (!id)
        id = text(o, "id");
    if (!id)
        return std::nullopt;
    intent.id = *id;

    // Only the exact word asks for an exact checkout; anything else is the balance.
    if (o.value(QStringLiteral("pay")) == QJsonValue(kPayExact))
        intent.pay = kPayExact;

    intent.item = text(o, "item").value_or(intent.item);
    const QJsonObject price = objectAt(o, "price");
    // No fallback currency is given, so a price without a code is read as INR.
    intent.currency = MoneyCurrency::from(price);
    intent.priceMinor = amount(price, "minor").value_or(0);
    const QJsonObject balance = objectAt(o, "balance");
    // The balances stay optional so that an unknown balance is not mistaken for an empty one,
    // whereas a missing price above becomes 0.
    intent.balanceBeforeMinor = amount(balance, "before_minor");
    intent.balanceAfterMinor = amount(balance, "after_minor");
    const QJsonObject warning = objectAt(o, "warning");
    intent.warningTitle = text(warning, "title");
    intent.warningText = text(warning, "text");
    const QJsonObject month = objectAt(o, "month");
    intent.monthSpentMinor = amount(month, "spent_minor").value_or(0);
    intent.monthMinutes = amount(month, "minutes").value_or(0);
    const QJsonObject pass = objectAt(o, "pass");
    intent.passN = amount(pass, "n");
    intent.passMax = amount(pass, "max");
    intent.passClosesAfter = JSONRead::bool_(pass.value(QStringLiteral("closes_after"))).value_or(false);
    intent.deepID = text(objectAt(o, "deep"), "id");
    const QJsonObject exact = objectAt(o, "exact");
    intent.exactStore = text(exact, "store");
    intent.exactRail = text(exact, "rail");
    intent.exactUsdMinor = amount(exact, "usd_minor");
    // A top-level amount of 0 counts as present and keeps "tax" from being consulted.
    intent.gstMinor = amount(o, "gst_minor");
    if (!intent.gstMinor)
        intent.gstMinor = amount(objectAt(o, "tax"), "gst_minor");

    intent.receivedAt = received;
    intent.receivedUptime = receivedUptime;
    // Dividing by a floating-point 1000.0 keeps the milliseconds: 1500 ms is passed as 1.5
    // seconds.
    intent.timing = NVSpendTiming(o, reply, double(received.toMSecsSinceEpoch()) / 1000.0);
    return intent;
}

} // namespace nv
