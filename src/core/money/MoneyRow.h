// One movement of the wallet statement, and one page of the statement with
// the cursor of the next, older page.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct MoneyRow {
    QString id;
    std::optional<QString> ref;
    QString kind;
    qint64 amountMinor = 0;
    std::optional<QString> currency;
    std::optional<qint64> balanceAfterMinor;
    std::optional<QString> item;
    std::optional<QString> target;
    std::optional<qint64> minutes;
    std::optional<QString> purchaseID;
    std::optional<QDateTime> at;
    bool otherDevice = false;
    std::optional<qint64> secondsBefore;
    bool returned = false;

    // None without an id or a kind.
    static std::optional<MoneyRow> fromJson(const QJsonObject& json);

    bool operator==(const MoneyRow&) const = default;
};

struct MoneyHistoryPage {
    QList<MoneyRow> rows;
    std::optional<QString> nextBefore;

    // A successful "history" reply: rows from "items", the cursor from "next_before".
    static MoneyHistoryPage fromReply(const QJsonObject& reply);

    bool operator==(const MoneyHistoryPage&) const = default;
};

} // namespace nv
