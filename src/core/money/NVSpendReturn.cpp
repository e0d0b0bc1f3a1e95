/*
 * Collects the returned spends from a JSON list, skipping the entries it can't identify and
 * filling other gaps from the struct's defaults.
 */
#include "core/money/NVSpendReturn.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

#include <QJsonArray>
#include <QJsonObject>

namespace nv {

QList<NVSpendReturn> NVSpendReturn::list(const QJsonValue& value)
{
    QList<NVSpendReturn> out;
    // toArray() gives an empty array for a value of another type, so the result is then an empty
    // list.
    for (const QJsonValue& e : value.toArray()) {
        if (!e.isObject())
            continue;
        const QJsonObject o = e.toObject();
        const auto text = [&](const char* key) { return MoneyRead::text(o.value(QLatin1String(key))); };
        // id() is built from the intent, so an entry without one has no identity to be told under.
        const auto id = text("intent_id");
        if (!id)
            continue;
        NVSpendReturn r;
        r.intentID = *id;
        r.item = text("item").value_or(r.item);
        r.amountMinor = JSONRead::int_(o.value(QStringLiteral("amount_minor"))).value_or(0);
        r.currency = text("currency").value_or(r.currency);
        r.to = text("to").value_or(r.to);
        r.status = text("status").value_or(r.status);
        r.at = JSONRead::date(o.value(QStringLiteral("at")));
        out.append(r);
    }
    return out;
}

} // namespace nv
