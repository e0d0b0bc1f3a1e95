/*
 * Parses a store entry and derives its three step keys from the store's name, such as
 * "mac.refund.store.google.2".
 */
#include "core/money/NVStoreRefund.h"

#include "core/base/JSONRead.h"

namespace nv {

std::optional<NVStoreRefund> NVStoreRefund::fromJson(const QJsonObject& json)
{
    const std::optional<QString> store = JSONRead::string(json.value(QStringLiteral("store")));
    // An empty optional differs from both words, so a missing store returns here and *store below
    // has a value.
    if (store != u"apple" && store != u"google")
        return std::nullopt;
    return NVStoreRefund{*store, JSONRead::link(json.value(QStringLiteral("url")))};
}

QStringList NVStoreRefund::stepKeys() const
{
    const QString word = store == u"google" ? QStringLiteral("google") : QStringLiteral("apple");
    QStringList keys;
    for (int step = 1; step <= 3; ++step)
        keys << QStringLiteral("mac.refund.store.%1.%2").arg(word).arg(step);
    return keys;
}

} // namespace nv
