// An intent the server has confirmed as paid, from the account file's
// "intent_paid" list.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct IntentPaid {
    QString intentID;
    QString status;
    std::optional<QString> item;
    std::optional<QDateTime> at;

    // The objects of an array that carry "intent_id" and "status", in order.
    static QList<IntentPaid> list(const QJsonValue& value);

    bool operator==(const IntentPaid&) const = default;
};

} // namespace nv
