/*
 * Turns the refund-options reply into bounded lists, parsing the entries through JSONRead::list
 * and then filtering the top-ups.
 */
#include "core/money/NVRefundOptions.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>

namespace nv {

std::optional<NVRefundOptions> NVRefundOptions::fromJson(const QJsonObject& json)
{
    const QJsonValue wallet = json.value(QStringLiteral("wallet"));
    if (!wallet.isArray())
        return std::nullopt;
    NVRefundOptions o;
    o.windowDays = JSONRead::int_(json.value(QStringLiteral("window_days"))).value_or(kDefaultWindowDays);
    for (const NVRefundTopup& t : JSONRead::list<NVRefundTopup>(wallet)) {
        // The size tested is that of the kept list, so entries without real money use up none of
        // the 200 places.
        if (t.money && o.topups.size() < kMaxEntries)
            o.topups << t;
    }
    o.stores = JSONRead::list<NVStoreRefund>(json.value(QStringLiteral("store_refunds")));
    if (o.stores.size() > kMaxEntries)
        o.stores.resize(kMaxEntries);
    return o;
}

} // namespace nv
