// The price group an engine price list carries: the currency as the server
// sends it, the fraction digits it shows, its symbol and country.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct V3Group {
    QString id;
    QString currency;
    qint64 decimals = 0;
    QString symbol;
    std::optional<QString> country;

    // None without a currency or a symbol; a bad "decimals" reads as 0.
    static std::optional<V3Group> fromJson(const QJsonObject& json);

    bool operator==(const V3Group&) const = default;
};

} // namespace nv
