/*
 * Collects what a spend reply tells into optional members, so anything missing or unreadable is
 * left absent instead of failing the whole.
 */
#include "core/money/MoneySpent.h"

#include "core/base/JSONRead.h"

namespace nv {

MoneySpent MoneySpent::fromJson(const QJsonObject& json)
{
    MoneySpent spent;
    spent.item = JSONRead::string(json.value(QStringLiteral("item")));
    spent.balanceMinor = JSONRead::int_(json.value(QStringLiteral("balance_minor")));
    const QJsonValue receipt = json.value(QStringLiteral("receipt"));
    if (receipt.isObject())
        spent.ref = JSONRead::string(receipt.toObject().value(QStringLiteral("ref")));
    // The receipt's own reference comes first; the top-level one is read only when the receipt is
    // missing or has none.
    if (!spent.ref)
        spent.ref = JSONRead::string(json.value(QStringLiteral("ref")));
    const QJsonValue grant = json.value(QStringLiteral("grant"));
    if (grant.isObject()) {
        spent.until = JSONRead::date(grant.toObject().value(QStringLiteral("until")));
        spent.target = JSONRead::string(grant.toObject().value(QStringLiteral("tgt")));
    }
    return spent;
}

} // namespace nv
