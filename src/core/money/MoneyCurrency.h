// The wallet's currency: ISO code, how many minor-unit digits to show and the
// symbol written in front of amounts. Read from whichever object of a reply
// carries "currency", "decimals" and "symbol", with an optional currency
// standing behind it.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct MoneyCurrency {
    QString code = QStringLiteral("INR");
    qint64 decimals = 0;
    QString symbol = QStringLiteral("₹");

    // Never absent: missing members come from the fallback when it is the
    // same currency, else from the built-in tables.
    static MoneyCurrency from(const std::optional<QJsonObject>& json,
                              const std::optional<MoneyCurrency>& fallback = std::nullopt);
    static QString knownSymbol(const QString& code);

    // The amount as money text; when MoneyFormat cannot write it, the symbol
    // and the minor units as a whole number ("X1250").
    QString text(qint64 amount) const;

    bool operator==(const MoneyCurrency&) const = default;
};

} // namespace nv
