// The replies of the paying wallet operations: "spend" (paid from the
// balance), "exact" and "topup" (a pay page to open in the browser).
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

struct MoneySpent {
    std::optional<QString> item;
    std::optional<qint64> balanceMinor;
    std::optional<QString> ref;
    std::optional<QDateTime> until;
    std::optional<QString> target;

    // Always a record: a successful spend is never refused for its content.
    static MoneySpent fromJson(const QJsonObject& json);

    bool operator==(const MoneySpent&) const = default;
};

struct TopupCheckout {
    QUrl url;
    std::optional<QString> purchaseID;
    std::optional<qint64> creditMinor;
    qint64 bonusMinor = 0;
    bool operator==(const TopupCheckout&) const = default;
};

struct ExactCheckout {
    QUrl url;
    std::optional<QString> purchaseID;
    std::optional<qint64> usdMinor;
    std::optional<qint64> localMinor;
    bool operator==(const ExactCheckout&) const = default;
};

} // namespace nv
