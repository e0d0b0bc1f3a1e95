// One priced item of the wallet's price list: a top-up, minutes on a blocked
// target, a scroll pass or a deep-focus break.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

namespace nv {

struct PricedItem {
    QString item;
    QString kind;
    qint64 minutes = 0;
    qint64 amountMinor = 0;
    QStringList pay;
    std::optional<qint64> exactSmallestMinor;
    std::optional<QString> exactRail;
    std::optional<qint64> exactUsdMinor;
    std::optional<qint64> step;
    QList<qint64> ladderMinor;
    // The deep-focus break: whether breaks are sold now, and how many were bought today.
    bool breakable = false;
    qint64 breaksToday = 0;

    // None without "item" or "amount_minor".
    static std::optional<PricedItem> fromJson(const QJsonObject& json);

    bool operator==(const PricedItem&) const = default;
};

} // namespace nv
