/*
 * Reads a price group from JSON, refusing it without a currency or symbol and filling in defaults
 * for the rest.
 */
#include "core/kit/V3Group.h"

#include "core/base/JSONRead.h"

namespace nv {

std::optional<V3Group> V3Group::fromJson(const QJsonObject& json)
{
    const auto currency = JSONRead::string(json.value(QStringLiteral("currency")));
    const auto symbol = JSONRead::string(json.value(QStringLiteral("symbol")));
    if (!currency || !symbol)
        return std::nullopt;
    V3Group group;
    group.currency = *currency;
    group.symbol = *symbol;
    // A missing id becomes an empty string, while a missing country stays unset, so callers can
    // tell that it was not given.
    group.id = JSONRead::string(json.value(QStringLiteral("id"))).value_or(QString());
    group.decimals = JSONRead::int_(json.value(QStringLiteral("decimals"))).value_or(0);
    group.country = JSONRead::string(json.value(QStringLiteral("country")));
    return group;
}

} // namespace nv
